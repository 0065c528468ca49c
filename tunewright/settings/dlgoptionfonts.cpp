/*
 * Installs, removes and checks the East-Asian font files on the player's drive, one language at a
 * time. The languages follow FontLanguages order, matched by index with the four language boxes,
 * Picture1 and ImageList1. A ticked box marks a language to act on, and each action unticks it; a
 * picture shown means that language's file is on the player.
 */
#include "tunewright/device/devicedrive.h"
#include "tunewright/fonts/playerfonts.h"
#include "tunewright/settings/dlgoption.h"
#include "tunewright/settings/settingrecord.h"

std::array<QCheckBox*, 4> dlgOption::languageBoxes() const {
    return {SimChk, TrdChk, JpnChk, KorChk};
}

void dlgOption::FontInstallDelete(int action) {
    for (std::size_t language = 0; language < FontLanguages.size(); ++language) {
        installDelete(action, language);
    }
}

void dlgOption::installDelete(int action, std::size_t language) {
    QCheckBox* box = languageBoxes().at(language);
    if (!box->isChecked()) {
        return;
    }
    // A PlayerFonts is made on DeviceDrive for each ticked language; Command1_Click and
    // installFontsOnOpening have checked for DeviceNotFound before this.
    const PlayerFonts player(DeviceDrive);
    const FontLanguage& font = FontLanguages.at(language);
    if (action == 0) {
        if (player.install(font)) {
            Picture1.at(language)->setPixmap(ImageList1.at(language));
        }
    } else if (player.remove(font)) {
        // Only a file that is gone stops being shown.
        Picture1.at(language)->clear();
    }
    // Unticked whether or not the install or removal succeeded.
    box->setChecked(false);
}

void dlgOption::Fontchk() {
    if (DeviceDrive == DeviceNotFound) {
        return;
    }
    const PlayerFonts player(DeviceDrive);
    for (std::size_t language = 0; language < FontLanguages.size(); ++language) {
        QCheckBox* box = languageBoxes().at(language);
        if (player.found(FontLanguages.at(language))) {
            box->setChecked(true);
            Picture1.at(language)->setPixmap(ImageList1.at(language));
        } else if (!CheckFont->isChecked()) {
            Picture1.at(language)->clear();
        } else {
            // The missing language alone: the files found are not copied again.
            box->setChecked(true);
            installDelete(0, language);
        }
    }
}

void dlgOption::installFontsOnOpening() {
    // With the auto install stored, every language is installed first; Fontchk then ticks and
    // shows the ones found.
    if (DeviceDrive != DeviceNotFound && Setting.CheckFont == 1) {
        for (QCheckBox* box : languageBoxes()) {
            box->setChecked(true);
        }
        FontInstallDelete(0);
    }
    Fontchk();
}

void dlgOption::Command1_Click(int Index) {
    if (DeviceDrive != DeviceNotFound) {
        FontInstallDelete(Index);
    }
}

void dlgOption::SimChk_Click() {
    enableInstallWhenEmpty(0);
}

void dlgOption::TrdChk_Click() {
    enableInstallWhenEmpty(1);
}

void dlgOption::JpnChk_Click() {
    enableInstallWhenEmpty(2);
}

void dlgOption::enableInstallWhenEmpty(std::size_t language) {
    if (Picture1.at(language)->pixmap().isNull()) {
        Command1[0]->setEnabled(true);
    }
}
