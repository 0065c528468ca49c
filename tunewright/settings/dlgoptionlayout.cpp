/*
 * Builds the options dialog's controls at fixed places given in twips, which TwipsRect and Twips
 * turn into pixels, and connects their signals to the dialog's handlers. Each control is kept in a
 * pointer field and given an object name. Both builders must run before the connections, as each
 * connect needs its control already made.
 */
#include <QIcon>

#include "tunewright/library/controls/twips.h"
#include "tunewright/settings/dlgoption.h"
#include "tunewright/settings/fontpictures.h"

namespace {

template <typename Control>
Control* named(Control* control, const QString& name, const QRect& place) {
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

QCheckBox* box(const char* name, const char* caption, const QRect& place, QWidget* parent) {
    return named(new QCheckBox(QLatin1String(caption), parent), name, place);
}

QComboBox* list(const char* name, const QRect& place, QWidget* parent) {
    return named(new QComboBox(parent), name, place);
}

// A replace list of one option row.
QComboBox* replaceList(const char* name, int top, QWidget* parent) {
    // All three replace lists share one column; only the top differs, matching the direction list
    // of the same row.
    QComboBox* replace = list(name, TwipsRect(5640, top, 1560, 315), parent);
    replace->setToolTip(QStringLiteral("Replace File by..."));
    return replace;
}

}  // namespace

dlgOption::dlgOption(const Owner& owner) : QDialog(owner.window), owner_(owner) {
    setObjectName(QStringLiteral("dlgOption"));
    setWindowTitle(QStringLiteral("Option"));
    // A fixed size, because the controls are placed by coordinates, not by a layout, and resizing
    // would not move them.
    setFixedSize(Twips(7800), Twips(5580));
    // A fixed dialog: a close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Made before the tabs; installDelete and Fontchk copy these into Picture1 by language index.
    ImageList1 = FontPictures();
    SSTab1 = named(new QTabWidget(this), "SSTab1", TwipsRect(120, 120, 7560, 4680));
    buildFontsTab();
    buildFunctionTab();
    // Index 1 is the "Function" tab, because buildFontsTab added its tab first.
    SSTab1->setCurrentIndex(1);
    Command2 = named(new QPushButton(QIcon::fromTheme(QStringLiteral("document-save")),
                                     QStringLiteral("Save Setting"), this),
                     "Command2", TwipsRect(4560, 4920, 1575, 435));
    OKButton = named(new QPushButton(QStringLiteral("OK"), this), "OKButton",
                     TwipsRect(6240, 4920, 1335, 435));
    connect(OKButton, &QPushButton::clicked, this, &dlgOption::OKButton_Click);
    connect(Command2, &QPushButton::clicked, this, &dlgOption::Command2_Click);
    // stateChanged, not toggled, so a change into or out of the grey state also updates the menu
    // mark.
    connect(Check1_0, &QCheckBox::stateChanged, this, &dlgOption::Check1_Click);
    // Also fires when Form_Activate ticks Check2 in code, which enables Combo1 and selects the
    // remembered drive.
    connect(Check2, &QCheckBox::toggled, this, &dlgOption::Check2_Click);
    // Fires on any change of index, including those Form_Activate makes in code after its signal
    // blocker is gone.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &dlgOption::Combo1_Click);
    connect(cmdFormatDisk, &QPushButton::clicked, this, &dlgOption::cmdFormatDisk_Click);
    // Index 0 is "Install" and 1 is "Delete", passed on as the action for FontInstallDelete.
    for (int index = 0; index < 2; ++index) {
        connect(Command1.at(index), &QPushButton::clicked, this,
                [this, index] { Command1_Click(index); });
    }
    connect(SimChk, &QCheckBox::stateChanged, this, &dlgOption::SimChk_Click);
    connect(TrdChk, &QCheckBox::stateChanged, this, &dlgOption::TrdChk_Click);
    connect(JpnChk, &QCheckBox::stateChanged, this, &dlgOption::JpnChk_Click);
}

void dlgOption::buildFunctionTab() {
    auto* tab = new QWidget;
    Check1_0 = box("Check1(0)", "Enable Sub Directory Search", TwipsRect(240, 720, 3000, 255), tab);
    Check3 = box("Check3", "Enable Mp3 Tag Update", TwipsRect(240, 1080, 3000, 255), tab);
    // Ticked when made; Form_Activate then shows the stored value over it.
    Check3->setChecked(true);
    chkSynMp3Files =
        box("chkSynMp3Files", "Auto synchronize Mp3 Files", TwipsRect(240, 1440, 3300, 255), tab);
    ImageCombo1 = list("ImageCombo1", TwipsRect(3600, 1320, 1950, 330), tab);
    comReplaceMp3 = replaceList("comReplaceMp3", 1320, tab);
    chkSynMyFavorite = box("chkSynMyFavorite", "Auto synchronize My Favorites",
                           TwipsRect(240, 1800, 3300, 255), tab);
    ImageCombo2 = list("ImageCombo2", TwipsRect(3600, 1680, 1950, 330), tab);
    comReplaceFav = replaceList("comReplaceFav", 1680, tab);
    chkSynMyDoc =
        box("chkSynMyDoc", "Auto synchronize My Documents", TwipsRect(240, 2160, 3300, 255), tab);
    ImageCombo3 = list("ImageCombo3", TwipsRect(3600, 2040, 1950, 330), tab);
    comReplaceDoc = replaceList("comReplaceDoc", 2040, tab);
    Check7 = box("Check7", "Auto save Mp3 Tags", TwipsRect(240, 2520, 3000, 255), tab);
    Frame1 = named(new QGroupBox(QStringLiteral("Usb Disk Info"), tab), "Frame1",
                   TwipsRect(120, 2880, 7215, 1215));
    Check2 = box("Check2", "Manual Select Usb Disk", TwipsRect(240, 300, 2640, 255), Frame1);
    Label1 = named(new QLabel(QStringLiteral("Mp3 Player in Disk :"), Frame1), "Label1",
                   TwipsRect(240, 720, 2100, 255));
    Combo1 = list("Combo1", TwipsRect(2400, 660, 1335, 315), Frame1);
    // Stays disabled until Check2 is ticked; Check2_Click switches it.
    Combo1->setEnabled(false);
    cmdFormatDisk = named(new QPushButton(QStringLiteral("Format Disk"), Frame1), "cmdFormatDisk",
                          TwipsRect(4200, 600, 1575, 435));
    // Enabled by Form_Activate or Combo1_Click once a drive is shown.
    cmdFormatDisk->setEnabled(false);
    SSTab1->addTab(tab, QStringLiteral("Function"));
}

void dlgOption::buildFontsTab() {
    auto* tab = new QWidget;
    Frame4 = named(new QGroupBox(tab), "Frame4", TwipsRect(120, 480, 7215, 3495));
    CheckFont =
        box("CheckFont", "Auto Check/Install Fonts", TwipsRect(240, 300, 3000, 255), Frame4);
    // Form_Activate overwrites this from Setting.CheckFont before Fontchk reads it.
    CheckFont->setChecked(true);
    const char* const languages[][2] = {{"SimChk", "Simple Chinese Support"},
                                        {"TrdChk", "Tradition Chinese Support"},
                                        {"JpnChk", "Japan Support"},
                                        {"KorChk", "Korea Support"}};
    std::array<QCheckBox*, 4> boxes{};
    for (int i = 0; i < 4; ++i) {
        // Rows are 480 twips apart from 780, so the fourth row's top is 780 + 3 × 480 = 2220; its
        // picture sits 60 twips higher, to the left of the box.
        const int top = 780 + i * 480;
        boxes.at(i) = box(languages[i][0], languages[i][1], TwipsRect(840, top, 3000, 255), Frame4);
        Picture1.at(i) = named(new QLabel(Frame4), QStringLiteral("Picture1(%1)").arg(i),
                               TwipsRect(240, top - 60, 480, 375));
    }
    SimChk = boxes[0];
    TrdChk = boxes[1];
    JpnChk = boxes[2];
    KorChk = boxes[3];
    const char* const captions[] = {"Install", "Delete"};
    // "Install" has its top at 780, "Delete" at 1380.
    for (int i = 0; i < 2; ++i) {
        Command1.at(i) =
            named(new QPushButton(QLatin1String(captions[i]), Frame4),
                  QStringLiteral("Command1(%1)").arg(i), TwipsRect(4200, 780 + i * 600, 1335, 435));
    }
    SSTab1->addTab(tab, QStringLiteral("System Fonts"));
}
