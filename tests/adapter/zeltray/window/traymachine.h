#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "adapter/windowmessages.h"
#include "adapter/zeltray/window/cmainframe.h"
#include "platform/devices/filedevicetree.h"
#include "tests/adapter/zeltray/adaptermachine.h"
#include "tests/support/privateruntime.h"
#include "tests/support/recordingnotifyicons.h"
#include "tests/support/scriptedmenus.h"
#include "tests/support/scriptedsheets.h"

// A machine whose devices/ plays the adapter, the tray's hidden window over it, a notification
// area that records and scripted menus and property sheets.
class TrayMachine {
public:
    ~TrayMachine();
    // The program folder holds the page library of that folder (a test variant's, or the
    // real one's with "zelui32"); an empty one when the name is empty.
    void usePageLibrary(const QString& variant);
    // Device "<name>" with its disk named diskName and volumes on the letters (mapped drives).
    void addDevice(const QString& name, const QByteArray& diskName, const QString& letters = {});
    // machine.ini's SystemLocale and AnsiCodePage.
    void setLocale(const char* locale, const char* codePage);
    // Takes the device's files away.
    void unplug(const QString& name);
    // Gives the device's disk a problem, as a stopped disk has.
    void stopDisk(const QString& name);
    CMainFrame& start();
    // A click on the icon, as the notification area posts it; the window's result.
    qintptr click(quint32 mouseMessage, quintptr iconId = CMainFrame::kIconId);
    void settle() { adapter.settle(); }
    CDeviceEntry* entry(const QString& name);
    qsizetype listed();

    PrivateRuntime runtime;
    AdapterMachine adapter;
    RecordingNotifyIcons icons;
    ScriptedMenus menus;
    ScriptedSheets sheets;
    std::unique_ptr<platform::FileDeviceTree> tree;
    std::unique_ptr<CMainFrame> frame;

private:
    QTemporaryDir emptyFolder_;
};
