#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>
#include <memory>

#include "tests/support/machinefixture.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/mainwindow/frmmain.h"
#include "tunewright/settings/settingrecord.h"

// Main windows started on a machine of the test's own with a C: drive, from empty options, as
// a run of the program starts; its prompts are scripted.
class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Songs.clearAll();
        Setting = SettingRecord();
        DeviceDrive = DeviceNotFound;
        machine.mapDrive('C');
    }
    void TearDown() override {
        window.reset();
        Setting = SettingRecord();
        DeviceDrive.clear();
        Songs.clearAll();
    }
    // A fresh run: the window made and started.
    frmMain& start() {
        window.reset();
        Setting = SettingRecord();
        window = std::make_unique<frmMain>();
        window->Form_Load();
        return *window;
    }
    QAction* entry(const char* name) const { return window->menuEntry(QLatin1String(name)); }
    // The entries among the names that carry their check mark.
    QStringList checked(const QStringList& names) const {
        QStringList marked;
        for (const QString& name : names) {
            if (window->menuEntry(name)->isChecked()) {
                marked.append(name);
            }
        }
        return marked;
    }

    // The entries among the names that are enabled.
    QStringList enabled(const QStringList& names) const {
        QStringList on;
        for (const QString& name : names) {
            if (window->menuEntry(name)->isEnabled()) {
                on.append(name);
            }
        }
        return on;
    }

    MachineFixture machine;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;
};
