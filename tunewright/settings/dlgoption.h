#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <functional>

#include "tunewright/device/formatprompt.h"
#include "tunewright/settings/settingrecord.h"

class QAction;

// "Option": the options dialog. Made anew at each opening, it fills its controls from Setting,
// the drive table and the player's drive when it is shown, and stores them back into Setting
// whenever it closes, by "OK" or the close box. It knows the main window only by what the
// window hands it.
class dlgOption : public QDialog, public FormatCodes {
    Q_OBJECT
public:
    struct Owner {
        QWidget* window;  // owns the dialog; its own font becomes the stored font
        std::function<QAction*(const QString& name)> menuEntry;
        std::function<void()> mnuSaveSetting_Click;
    };
    explicit dlgOption(const Owner& owner);

    QTabWidget* SSTab1;
    // "Function"
    QCheckBox* Check1_0;  // "Check1(0)"
    QCheckBox* Check3;
    QCheckBox* chkSynMp3Files;
    QComboBox* ImageCombo1;
    QComboBox* comReplaceMp3;
    QCheckBox* chkSynMyFavorite;
    QComboBox* ImageCombo2;
    QComboBox* comReplaceFav;
    QCheckBox* chkSynMyDoc;
    QComboBox* ImageCombo3;
    QComboBox* comReplaceDoc;
    QCheckBox* Check7;
    QGroupBox* Frame1;
    QCheckBox* Check2;
    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* cmdFormatDisk;
    // "System Fonts"
    QGroupBox* Frame4;
    QCheckBox* CheckFont;
    QCheckBox* SimChk;
    QCheckBox* TrdChk;
    QCheckBox* JpnChk;
    QCheckBox* KorChk;
    std::array<QLabel*, 4> Picture1{};
    std::array<QPushButton*, 2> Command1{};
    std::array<QPixmap, 4> ImageList1;  // the installed pictures, one per language
    // below the tabs
    QPushButton* Command2;
    QPushButton* OKButton;

    // Closing, by any way, stores the controls first.
    void done(int result) override;
    // "Format Disk": the drive that Combo1 shows, after the user confirms; the dialog closes
    // once the format dialog has.
    void FormatDisk();
    // The font files of the ticked languages: 0 installs them on the player, 1 deletes them
    // there; each language's box is cleared after.
    void FontInstallDelete(int action);
    // Shows which font files the player holds; a missing one is installed when "Auto
    // Check/Install Fonts" is ticked.
    void Fontchk();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The boxes and lists that show an option, and the option.
    struct BoxOption {
        QCheckBox* box;
        qint16 SettingRecord::*field;
    };
    struct ListOption {
        QComboBox* list;
        qint16 SettingRecord::*field;
        void (*fill)(QComboBox* list, qint16 value);  // fills the list and shows the value
        int first;                                    // the value of its first item
    };
    QList<BoxOption> boxOptions() const;
    QList<ListOption> listOptions() const;
    void buildFunctionTab();
    void buildFontsTab();
    void Form_Activate();
    void ApplyOptions();
    void OKButton_Click();
    void Command2_Click();
    void Check1_Click();
    void Check2_Click();
    void Combo1_Click();
    void cmdFormatDisk_Click();
    void Command1_Click(int Index);
    void SimChk_Click();
    void TrdChk_Click();
    void JpnChk_Click();
    // The four language boxes in their order.
    std::array<QCheckBox*, 4> languageBoxes() const;
    void installDelete(int action, std::size_t language);
    void enableInstallWhenEmpty(std::size_t language);
    void installFontsOnOpening();
    void selectRememberedDrive();
    void enableEntries(const QStringList& names, bool on);

    Owner owner_;
    bool activated_ = false;
};
