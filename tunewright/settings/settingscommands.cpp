/*
 * Connects the settings entries of the main window's menu to handlers that change the global
 * Setting, save the settings file and open the options dialog. Entries are reached by name through
 * the window's menuEntry function. Handlers that follow a check mark read it after Qt has turned
 * it over. ReadSetting loads the file into Setting and sets the matching marks and the custom
 * font.
 */
#include "tunewright/settings/settingscommands.h"

#include <QAction>

#include "platform/prompts/prompts.h"
#include "tunewright/settings/dlgoption.h"
#include "tunewright/settings/settingrecord.h"
#include "tunewright/settings/settingsfile.h"

SettingsCommands::SettingsCommands(const WindowParts& parts) : parts_(parts) {
    const struct {
        const char* name;
        void (SettingsCommands::*handler)();
    } commands[] = {
        {"mnuSaveSetting", &SettingsCommands::mnuSaveSetting_Click},
        {"mnuAutoupdate", &SettingsCommands::mnuAutoupdate_Click},
        {"mnuSubSearch", &SettingsCommands::mnuSubSearch_Click},
        {"mnuMoreOptions", &SettingsCommands::mnuMoreOptions_Click},
        {"mnuEnglish", &SettingsCommands::mnuEnglish_Click},
        {"mnuJapan", &SettingsCommands::mnuJapan_Click},
        {"mnuBig5", &SettingsCommands::mnuBig5_Click},
        {"mnuGB", &SettingsCommands::mnuGB_Click},
        {"mnuCustom", &SettingsCommands::mnuCustom_Click},
    };
    // Triggered, not toggled: the marks are also set in code, which must not run a command.
    for (const auto& command : commands) {
        // The window is the connection's context, so the connection ends with the window; the
        // lambda also holds this, which must live at least as long.
        QObject::connect(entry(command.name), &QAction::triggered, parts_.window,
                         [this, handler = command.handler] { (this->*handler)(); });
    }
}

QAction* SettingsCommands::entry(const char* name) const {
    return parts_.menuEntry(QLatin1String(name));
}

void SettingsCommands::ReadSetting() {
    SettingsFile::read(Setting);
    entry("mnuAutoupdate")->setChecked(Setting.AutoSaveTag != 0);
    if (!Setting.CustomFontSelect.isEmpty()) {
        checkLanguage("mnuCustom");
        giveCustomFont();
    }
}

void SettingsCommands::DisableSyncEntriesSwitchedOff() {
    const struct {
        const char* name;
        qint16 option;
    } entries[] = {{"mnuSyncMp3Files", Setting.CheckMp3Files},
                   {"mnuSyncDocFiles", Setting.CheckMyDoc},
                   {"mnuSyncFavFiles", Setting.CheckMyFav}};
    for (const auto& e : entries) {
        // Only disables: an entry whose option is set keeps whatever state it has.
        if (e.option == 0) {
            entry(e.name)->setEnabled(false);
        }
    }
}

void SettingsCommands::mnuSaveSetting_Click() {
    // An empty string means the setting was saved; any other text is shown as the message, with an
    // exclamation icon.
    const QString failure = SettingsFile::save(Setting);
    if (failure.isEmpty()) {
        platform::prompts().message(QStringLiteral("Setting saved!!"),
                                    QStringLiteral("Save Settings"), platform::Prompts::Buttons::Ok,
                                    platform::Prompts::Icon::None);
        return;
    }
    platform::prompts().message(failure, QStringLiteral("Save Settings"),
                                platform::Prompts::Buttons::Ok,
                                platform::Prompts::Icon::Exclamation);
}

// Qt has turned the entries' marks over before their commands run.
void SettingsCommands::mnuAutoupdate_Click() {
    Setting.AutoSaveTag = entry("mnuAutoupdate")->isChecked() ? 1 : 0;
}

void SettingsCommands::mnuSubSearch_Click() {
    Setting.EnSubDirSearching = entry("mnuSubSearch")->isChecked() ? 1 : 0;
}

void SettingsCommands::mnuMoreOptions_Click() {
    // The dialog lives only for this modal run, so each opening makes a new one that Form_Activate
    // fills afresh; its save button calls back into this object.
    dlgOption dialog({parts_.window, parts_.menuEntry, [this] { mnuSaveSetting_Click(); }});
    dialog.exec();
}
