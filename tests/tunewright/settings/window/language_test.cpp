/*
 * Tests the main window's language menu: which entry is checked at start, given the machine's
 * UserLanguage and UserLocale; the face every control takes; the toolbar tooltips; and the custom
 * font chosen through a scripted font dialog, which is saved and reloaded. toolTips reads the 13
 * toolbar tooltips and status panel 1's in a fixed order. faceOf reduces a control to family,
 * size, charset property and boldness. expectEveryControl checks that face on each control
 * ControlFonts::controls returns, while the window's own font stays Times New Roman 11.25. Machine
 * values are set before each start(), and every case starts a fresh run.
 */
#include <QFontDatabase>
#include <QRawFont>
#include <QToolBar>

#include "tests/support/qstringprinter.h"
#include "tests/tunewright/settings/window/settingswindowtest.h"
#include "tunewright/library/controls/frmpbar.h"
#include "tunewright/settings/controlfonts.h"

namespace {

// Exactly one of these is expected to carry a check mark at any time.
const QStringList Languages = {"mnuEnglish", "mnuJapan", "mnuBig5", "mnuGB", "mnuCustom"};

// In the order toolTips reads them: the 13 toolbar buttons, then status panel 1.
const QStringList English = {"Open Mp3 or Play List file",
                             "Save Play List file",
                             "Add more Mp3 file",
                             "Open Option Menu",
                             "Treeview Change",
                             "Icon view Change",
                             "Play Mp3",
                             "Mp3 info",
                             "Update Mp3 Tag",
                             "Gener List",
                             "Move Item Up",
                             "Move Item Down",
                             "Clear All Items",
                             "File Name"};
const QStringList Chinese = {"開啟Mp3或Play List檔案",
                             "儲存Play List檔案",
                             "加入Mp3檔案",
                             "功能選項",
                             "主題切換",
                             "圖示切換",
                             "播放Mp3",
                             "Mp3資訊",
                             "更新Mp3 Tag",
                             "產生隨機List",
                             "往上移動",
                             "往下移動",
                             "全部移除",
                             "檔案名稱"};
// As the toolbars and the status bar are made.
const QStringList Created = {"Open File", "Save",     "Add Files",  "Option", "Treeview",
                             "View",      "Play",     "Info",       "Update", "Random",
                             "MoveUp",    "MoveDown", "Remove All", ""};

// The 13 toolbar tooltips and status panel 1's.
QStringList toolTips(const frmMain& window) {
    // The order is Toolbar1, then Toolbar2, then the panel, and the lists are compared in that
    // order.
    QStringList tips;
    for (const QToolBar* bar : {window.Toolbar1, window.Toolbar2}) {
        for (const QAction* button : bar->actions()) {
            tips.append(button->toolTip());
        }
    }
    tips.append(window.StatusBar1->toolTip(1));
    return tips;
}

// The defaulted == compares all four fields; bold defaults to false, so a three-value brace list
// means not bold.
struct Face {
    QString name;
    double points;
    int charset;
    bool bold = false;
    bool operator==(const Face&) const = default;
};

// Lets gtest print a Face in failure messages.
void PrintTo(const Face& f, std::ostream* out) {
    *out << f.name.toStdString() << " " << f.points << "pt charset " << f.charset
         << (f.bold ? " bold" : "");
}

// The charset comes from the ControlFonts::Charset dynamic property; toInt gives 0 when the
// property is absent.
Face faceOf(const QWidget* control) {
    return {control->font().family(), control->font().pointSizeF(),
            control->property(ControlFonts::Charset).toInt(), control->font().bold()};
}

// Every control of the window shows the face; the window keeps its own.
void expectEveryControl(const frmMain& window, const Face& face) {
    const QList<QWidget*> controls = ControlFonts::controls(&window);
    // Keeps the loop below from passing on an empty or short list.
    ASSERT_GT(controls.size(), 50);
    for (const QWidget* control : controls) {
        ASSERT_EQ(faceOf(control), face)
            << control->objectName().toStdString() << " " << control->metaObject()->className();
    }
    // These four controls must be among those the font reaches.
    for (const QWidget* named :
         {static_cast<QWidget*>(window.ListView2), static_cast<QWidget*>(window.tvDir),
          static_cast<QWidget*>(window.Combo1), static_cast<QWidget*>(window.StatusBar1)}) {
        EXPECT_TRUE(controls.contains(named)) << named->objectName().toStdString();
    }
    EXPECT_EQ(window.font().family(), "Times New Roman");
    EXPECT_EQ(window.font().pointSizeF(), 11.25);
}

class LanguageTest : public SettingsWindowTest {};

}  // namespace

// Japanese checks mnuJapan but keeps the tooltips as created, and Korean 1042 falls back to
// English; the last case, language 1033 with locale 1028, shows that the language and not the
// locale picks the command.
TEST_F(LanguageTest, TheUsersLanguageChoosesTheCommandAtStart) {
    const Face times{"Times New Roman", 10, 0};
    struct Case {
        int language;
        int locale;
        QString command;
        Face face;
        QStringList tips;
    };
    const Case cases[] = {
        {1041, 1041, "mnuJapan", {"ＭＳ Ｐゴシック", 9, 128}, Created},
        {1028, 1028, "mnuBig5", {"新細明體", 9, 136}, Chinese},
        {2052, 2052, "mnuGB", {"宋体", 9, 134}, Chinese.mid(0, 13) + QStringList{""}},
        {1042, 1042, "mnuEnglish", times, English},
        {1033, 1033, "mnuEnglish", times, English},
        {1033, 1028, "mnuEnglish", times, English},
    };
    for (const Case& c : cases) {
        // Both numbers in one trace value, e.g. 1033 and 1028 give 10331028.
        SCOPED_TRACE(c.language * 10000 + c.locale);
        machine.set("System", "UserLanguage", QString::number(c.language));
        machine.set("System", "UserLocale", QString::number(c.locale));
        start();
        EXPECT_EQ(checked(Languages), QStringList{c.command});
        expectEveryControl(*window, c.face);
        EXPECT_EQ(toolTips(*window), c.tips);
    }
}

// Every East Asian entry gives the same face for a given locale; US locale 1033 gives an empty
// family at 8 points with charset 1.
TEST_F(LanguageTest, TheEastAsianEntriesTakeTheFontOfTheLocaleNotOfTheEntry) {
    struct Case {
        int locale;
        Face face;
    };
    const Case cases[] = {
        {1028, {"新細明體", 9, 136}}, {1042, {"굴림", 9, 129}}, {1033, {"", 8, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        machine.set("System", "UserLocale", QString::number(c.locale));
        start();
        for (const char* command : {"mnuGB", "mnuBig5", "mnuJapan"}) {
            entry(command)->trigger();
            EXPECT_EQ(checked(Languages), QStringList{command});
            expectEveryControl(*window, c.face);
        }
    }
}

// Japanese leaves the tooltips Big5 set; GB leaves the panel tooltip as the previous entry left
// it, so after English, GB shows the first 13 Chinese tips plus "File Name".
TEST_F(LanguageTest, TooltipsStayUntilAnEntrySetsThem) {
    start();
    entry("mnuBig5")->trigger();
    entry("mnuJapan")->trigger();
    EXPECT_EQ(toolTips(*window), Chinese);
    entry("mnuEnglish")->trigger();
    entry("mnuBig5")->trigger();
    entry("mnuGB")->trigger();
    EXPECT_EQ(toolTips(*window), Chinese);
    entry("mnuEnglish")->trigger();
    entry("mnuGB")->trigger();
    EXPECT_EQ(toolTips(*window), Chinese.mid(0, 13) + QStringList{"File Name"});
}

// 9.75 points is stored and shown as 10, and bold is stored as -1; English afterwards changes the
// family but keeps the bold and the stored custom selection.
TEST_F(LanguageTest, ABoldCustomFontKeepsItsBoldnessThroughEnglish) {
    start();
    prompts.answerFont(platform::FontChoice{"DejaVu Sans", 9.75, true, false});
    entry("mnuCustom")->trigger();
    EXPECT_EQ(checked(Languages), QStringList{"mnuCustom"});
    expectEveryControl(*window, {"DejaVu Sans", 10, 0, true});
    EXPECT_EQ(Setting.CustomFontSelect, "mnuCustom");
    EXPECT_EQ(Setting.FontName, "DejaVu Sans");
    EXPECT_EQ(Setting.FontSize, 10);
    EXPECT_EQ(Setting.FontBold, -1);
    EXPECT_EQ(Setting.FontItaly, 0);

    entry("mnuEnglish")->trigger();
    EXPECT_EQ(checked(Languages), QStringList{"mnuEnglish"});
    expectEveryControl(*window, {"Times New Roman", 10, 0, true});
    EXPECT_EQ(Setting.CustomFontSelect, "mnuCustom");
}

// The first pass cancels while English is current, the second while DejaVu Serif is; neither
// cancel may touch Setting or the faces.
TEST_F(LanguageTest, ACancelledFontDialogChangesNothing) {
    start();
    for (int i = 0; i < 2; ++i) {
        const SettingRecord before = Setting;
        prompts.answerFont(std::nullopt);
        entry("mnuCustom")->trigger();
        EXPECT_EQ(checked(Languages), QStringList{i == 0 ? "mnuEnglish" : "mnuCustom"});
        expectEveryControl(
            *window, i == 0 ? Face{"Times New Roman", 10, 0} : Face{"DejaVu Serif", 12, 0, false});
        EXPECT_EQ(Setting, before);
        // Then a font is taken, and a second cancel keeps it.
        prompts.answerFont(platform::FontChoice{"DejaVu Serif", 12, false, false});
        entry("mnuCustom")->trigger();
        // The font dialog opens on the current face's name.
        EXPECT_EQ(prompts.fontDialogs().last().name, i == 0 ? "Times New Roman" : "DejaVu Serif");
    }
}

// The custom selection survives a later Big5 entry, a save and a restart, but does not reach the
// windows the main window owns.
TEST_F(LanguageTest, ACustomFontSurvivesASaveAndARestartOnEveryControlOnly) {
    start();
    prompts.answerFont(platform::FontChoice{"DejaVu Sans Mono", 11, true, false});
    entry("mnuCustom")->trigger();
    entry("mnuBig5")->trigger();
    entry("mnuSaveSetting")->trigger();
    ASSERT_EQ(prompts.texts().last(), "Setting saved!!");

    start();
    EXPECT_EQ(checked(Languages), QStringList{"mnuCustom"});
    const Face custom{"DejaVu Sans Mono", 11, 0, true};
    expectEveryControl(*window, custom);
    // The windows it owns keep their own faces.
    window->progressWindow();
    int windows = 0;
    // Direct children that are top-level windows, e.g. the splash and the progress window.
    for (const QWidget* owned : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (owned->isWindow()) {
            ++windows;
            EXPECT_NE(faceOf(owned), custom) << owned->metaObject()->className();
            if (const QWidget* inside = owned->findChild<QWidget*>()) {
                EXPECT_NE(faceOf(inside), custom);
            }
        }
    }
    EXPECT_GE(windows, 2);  // the splash and the progress window
}

// A stored size of 512 is kept; 513 and above are ignored, which leaves the 10 points English
// gives at start-up.
TEST_F(LanguageTest, AStoredSizeTheControlsCannotTakeIsPassedOver) {
    struct Case {
        qint16 stored;
        double shown;  // English gives 10 at start-up
    };
    for (const Case& c : {Case{512, 512}, Case{513, 10}, Case{975, 10}, Case{32767, 10}}) {
        SCOPED_TRACE(c.stored);
        start();
        Setting.CustomFontSelect = "mnuCustom";
        Setting.FontName = "DejaVu Sans Mono";
        Setting.FontSize = c.stored;
        Setting.FontBold = -1;
        entry("mnuSaveSetting")->trigger();
        ASSERT_EQ(prompts.texts().last(), "Setting saved!!");
        start();
        expectEveryControl(*window, {"DejaVu Sans Mono", c.shown, 0, true});
    }
}

// For both Chinese locales, the font Big5 gives must have a glyph for every character of the
// Chinese tooltips, under both the traditional and the simplified writing system.
TEST_F(LanguageTest, TheChineseFontsDrawEveryCharacterOfTheChineseTooltips) {
    for (int locale : {1028, 2052}) {
        machine.set("System", "UserLocale", QString::number(locale));
        start();
        entry("mnuBig5")->trigger();
        const QFont given = window->ListView2->font();
        for (auto system : {QFontDatabase::TraditionalChinese, QFontDatabase::SimplifiedChinese}) {
            const QRawFont raw = QRawFont::fromFont(given, system);
            ASSERT_TRUE(raw.isValid()) << locale;
            for (const QString& tip : Chinese) {
                for (const QChar c : tip) {
                    EXPECT_TRUE(raw.supportsCharacter(c))
                        << locale << " " << system << " " << QString(c).toStdString();
                }
            }
        }
    }
}
