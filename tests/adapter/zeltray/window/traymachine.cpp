/*
 * Sets up the tray's hidden window for tests. Devices go in through AdapterMachine's files, start
 * builds a file device tree over the same folder and creates a CMainFrame, and click feeds icon
 * messages straight into its window procedure. usePageLibrary points the executable folder at a
 * page library, and the destructor sets that folder back to an empty path.
 */
#include "tests/adapter/zeltray/window/traymachine.h"

#include <gtest/gtest.h>

#include <QDir>

#include "platform/process/executablefolder.h"

using namespace Qt::StringLiterals;

TrayMachine::~TrayMachine() {
    platform::setExecutableFolder({});
}

void TrayMachine::usePageLibrary(const QString& variant) {
    if (variant.isEmpty()) {
        // An empty variant points at a temporary folder that holds no library; other names choose
        // a folder under TW_PAGE_LIBS.
        platform::setExecutableFolder(emptyFolder_.path());
    } else if (variant == u"zelui32") {
        platform::setExecutableFolder(QStringLiteral(TW_ZELUI32_DIR));
    } else {
        platform::setExecutableFolder(QStringLiteral(TW_PAGE_LIBS "/") + variant);
    }
}

void TrayMachine::addDevice(const QString& name, const QByteArray& diskName,
                            const QString& letters) {
    adapter.addDevice(name, {}, diskName);
    // Volumes are numbered from 1 in letter order, so letters "EG" give volume 1 on E: and volume
    // 2 on G:.
    int number = 1;
    for (const QChar letter : letters) {
        adapter.addVolume(name, number++, adapter.machine.mapDrive(letter));
    }
}

void TrayMachine::setLocale(const char* locale, const char* codePage) {
    adapter.machine.set(u"System"_s, u"SystemLocale"_s, QString::fromLatin1(locale));
    adapter.machine.set(u"System"_s, u"AnsiCodePage"_s, QString::fromLatin1(codePage));
}

void TrayMachine::unplug(const QString& name) {
    const QDir folder(adapter.devices.path({}));
    // Matches only files that start with "<name>-": the adapter, disk and volume files alike.
    // "A-*" leaves "AB-usb.dev" alone.
    for (const QString& file : folder.entryList({name + u"-*.dev"_s}, QDir::Files)) {
        adapter.devices.remove(file);
    }
}

void TrayMachine::stopDisk(const QString& name) {
    const QString file = name + u"-disk.dev"_s;
    adapter.devices.write(file, adapter.devices.read(file) + "Problem=21\n");
}

CMainFrame& TrayMachine::start() {
    tree = std::make_unique<platform::FileDeviceTree>(adapter.machine.folder());
    frame = std::make_unique<CMainFrame>(*tree);
    // A failed Create is recorded as a test failure, but the frame is still returned.
    EXPECT_TRUE(frame->Create());
    return *frame;
}

qintptr TrayMachine::click(quint32 mouseMessage, quintptr iconId) {
    // The icon id goes in wParam and the mouse message in lParam, the way WM_TRAY_ICON carries
    // them.
    return frame->WindowProc(WM_TRAY_ICON, iconId, mouseMessage);
}

CDeviceEntry* TrayMachine::entry(const QString& name) {
    // The lookup uses the frame's own tray, because adapter.tray is set only by
    // AdapterMachine::start, which this machine does not call.
    return AdapterMachine::entryOf(frame->TrayIcon(), tree->locate(u"USB\\"_s + name));
}

qsizetype TrayMachine::listed() {
    return AdapterMachine::entriesOf(frame->TrayIcon()).size();
}
