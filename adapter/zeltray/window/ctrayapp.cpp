#include "adapter/zeltray/window/ctrayapp.h"

#include <QApplication>

#include "adapter/adapterinterfaceguid.h"
#include "adapter/windowmessages.h"
#include "adapter/zeltray/window/cmainframe.h"
#include "platform/machine/machine.h"
#include "platform/process/privatemessage.h"
#include "platform/process/terminationsignal.h"

namespace {
const QString kMutex = QStringLiteral("ZEL System Tray_MUTEX");
}  // namespace

CTrayApp::CTrayApp() = default;

CTrayApp::~CTrayApp() = default;

int CTrayApp::Run() {
    if (InitInstance()) {
        QApplication::exec();
    }
    return ExitInstance();
}

bool CTrayApp::InitInstance() {
    QApplication::setApplicationName(QStringLiteral("ZELSTray"));
    // A property sheet closing is no reason to end.
    QApplication::setQuitOnLastWindowClosed(false);
    // The command line as one text split at blanks, all of it: "-end" counts wherever it is.
    const QString line = QApplication::arguments().mid(1).join(u' ');
    if (line.split(u' ', Qt::SkipEmptyParts).contains(QStringLiteral("-end"))) {
        platform::postPrivateMessage(CMainFrame::kTitle, WM_QUIT, 0, 0);
        return false;
    }
    mutex_ = std::make_unique<platform::SingleInstance>(kMutex);
    if (mutex_->alreadyExists()) {
        mutex_.reset();
        return false;
    }
    platform::quitOnTermination();
    tree_ = platform::DeviceTree::open(platform::Machine::current().folder(), AdapterInterfaceGuid);
    mainWnd_ = std::make_unique<CMainFrame>(*tree_);
    if (!mainWnd_->Create()) {
        mainWnd_.reset();
        return false;
    }
    return true;
}

int CTrayApp::ExitInstance() {
    // The icon object goes with the window: the devices' numbers are deleted, the icon taken out.
    mainWnd_.reset();
    return 0;
}
