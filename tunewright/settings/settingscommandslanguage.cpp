#include <QAction>
#include <QToolBar>
#include <cmath>

#include "platform/machine/machine.h"
#include "platform/prompts/prompts.h"
#include "tunewright/library/controls/statuspanels.h"
#include "tunewright/settings/controlfonts.h"
#include "tunewright/settings/localefont.h"
#include "tunewright/settings/settingrecord.h"
#include "tunewright/settings/settingscommands.h"
#include "tunewright/settings/tooltiptexts.h"

namespace {

const char* const LanguageEntries[] = {"mnuEnglish", "mnuJapan", "mnuBig5", "mnuGB", "mnuCustom"};

void giveToolTips(QToolBar* toolbar, const QStringList& texts) {
    const QList<QAction*> buttons = toolbar->actions();
    for (qsizetype i = 0; i < texts.size() && i < buttons.size(); ++i) {
        buttons.at(i)->setToolTip(texts.at(i));
    }
}

}  // namespace

void SettingsCommands::ShowUserLanguage() {
    switch (platform::Machine::current().userLanguageId()) {
        case 1041:
            mnuJapan_Click();
            break;
        case 1028:
            mnuBig5_Click();
            break;
        case 2052:
            mnuGB_Click();
            break;
        default:
            mnuEnglish_Click();
            break;
    }
}

void SettingsCommands::checkLanguage(const char* name) {
    for (const char* language : LanguageEntries) {
        entry(language)->setChecked(qstrcmp(language, name) == 0);
    }
}

void SettingsCommands::giveToolTips(const ToolTipTexts& texts, bool panel) {
    ::giveToolTips(parts_.Toolbar1, texts.Toolbar1);
    ::giveToolTips(parts_.Toolbar2, texts.Toolbar2);
    if (panel) {
        parts_.StatusBar1->setToolTip(1, texts.CurrentFilePanel);
    }
}

void SettingsCommands::SetFontByLocale() {
    const LocaleFont font = LocaleFont::of(platform::Machine::current().userLocaleId());
    ControlFonts::give(parts_.window, {font.name, font.size, {}, {}, font.charset});
}

void SettingsCommands::mnuEnglish_Click() {
    checkLanguage("mnuEnglish");
    ControlFonts::give(parts_.window, {QStringLiteral("Times New Roman"), 10, {}, {}, 0});
    giveToolTips(ToolTipTexts::English(), true);
}

void SettingsCommands::mnuJapan_Click() {
    checkLanguage("mnuJapan");
    SetFontByLocale();
}

void SettingsCommands::mnuBig5_Click() {
    checkLanguage("mnuBig5");
    SetFontByLocale();
    giveToolTips(ToolTipTexts::Chinese(), true);
}

void SettingsCommands::mnuGB_Click() {
    checkLanguage("mnuGB");
    SetFontByLocale();
    giveToolTips(ToolTipTexts::Chinese(), false);
}

void SettingsCommands::mnuCustom_Click() {
    QAction* custom = entry("mnuCustom");
    // Qt turned the mark over already; it stays as it was unless a font is taken.
    custom->setChecked(!custom->isChecked());
    const QFont shown = parts_.window->font();
    const platform::FontChoice start =
        Setting.FontName.isEmpty()
            ? platform::FontChoice{shown.family(), shown.pointSizeF(), shown.bold(), shown.italic()}
            : platform::FontChoice{Setting.FontName, double(Setting.FontSize),
                                   Setting.FontBold != 0, Setting.FontItaly != 0};
    const std::optional<platform::FontChoice> picked = platform::prompts().pickFont(start);
    if (!picked || picked->name.trimmed().isEmpty()) {
        return;
    }
    Setting.CustomFontSelect = QStringLiteral("mnuCustom");
    Setting.FontName = picked->name;
    Setting.FontSize = qint16(std::lround(picked->points));
    Setting.FontBold = picked->bold ? SettingTrue : 0;
    Setting.FontItaly = picked->italic ? SettingTrue : 0;
    checkLanguage("mnuCustom");
    giveCustomFont();
}

void SettingsCommands::giveCustomFont() {
    ControlFonts::give(parts_.window, {Setting.FontName, double(Setting.FontSize),
                                       Setting.FontBold != 0, Setting.FontItaly != 0, 0});
}
