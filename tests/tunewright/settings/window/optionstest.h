#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

#include "tests/tunewright/settings/window/settingswindowtest.h"
#include "tunewright/device/drives.h"
#include "tunewright/settings/dlgoption.h"

// The options dialog opened from a started main window, over drives the test names.
class OptionsTest : public SettingsWindowTest {
protected:
    void SetUp() override {
        SettingsWindowTest::SetUp();
        Drives.clear();
    }
    void TearDown() override {
        Drives.clear();
        SettingsWindowTest::TearDown();
    }
    // Drives by letter, as the device search at start-up would have found them; the player's is
    // marked.
    void haveDrives(const QString& letters, QChar player = QChar()) {
        for (const QChar letter : letters) {
            DriveInfo& drive = Drives[DriveTable::indexOf(letter)];
            drive.Root = QString(letter) + ":\\";
            drive.DeviceMark = letter == player ? UsbDiskMark : QString();
        }
    }
    // Opens "more Options..." as the user does (or by the opener given); the dialog is handed
    // to act, which closes it.
    void openOptions(const std::function<void(dlgOption&)>& act,
                     const std::function<void()>& opener = {}) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<dlgOption*>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (dialog) {
                act(*dialog);
            }
        });
        if (opener) {
            opener();
        } else {
            entry("mnuMoreOptions")->trigger();
        }
        EXPECT_TRUE(opened);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    void closeUntouched() {
        openOptions([](dlgOption& d) { d.OKButton->click(); });
    }
};
