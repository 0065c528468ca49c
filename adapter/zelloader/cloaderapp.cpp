/*
 * Runs the auto loader's process. A switch on the command line installs or removes its log-on
 * start and ends the process at once. Otherwise a named single-instance object keeps a second copy
 * from running, the machine's device tree for the adapter's interface is opened, and a CLoaderWnd
 * over it is created before the Qt event loop runs. The window is destroyed in Run, before the
 * tree it refers to goes away with this object.
 */
#include "adapter/zelloader/cloaderapp.h"

#include <QCoreApplication>

#include "adapter/adapterinterfaceguid.h"
#include "adapter/windowmessages.h"
#include "adapter/zelloader/autostartentry.h"
#include "adapter/zelloader/cloaderwnd.h"
#include "platform/machine/machine.h"
#include "platform/process/privatemessage.h"
#include "platform/process/processstart.h"
#include "platform/registry/registry.h"

namespace {

const QString kMutex = QStringLiteral("ZEL Auto Loader_MUTEX");
const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
// A path of 1024 characters or more is not registered.
constexpr qsizetype kLongestPath = 1023;

}  // namespace

CLoaderApp::CLoaderApp() = default;

CLoaderApp::~CLoaderApp() {
    if (mainWnd_) {
        mainWnd_->DestroyWindow();
    }
}

int CLoaderApp::Run() {
    if (InitInstance()) {
        QCoreApplication::exec();
        // exchange clears mainWnd_ before DestroyWindow deletes the window, so the destructor does
        // not destroy it a second time.
        std::exchange(mainWnd_, nullptr)->DestroyWindow();
    }
    return ExitInstance();
}

bool CLoaderApp::InitInstance() {
    // Every argument is looked at; the first of the two decides, and case counts.
    const QStringList tokens = QCoreApplication::arguments().mid(1);
    for (const QString& token : tokens) {
        // The tokens are checked in order: "x -remove -setup" removes, and "-Setup" matches
        // neither, so the loader runs normally.
        if (token == u"-remove") {
            RemoveRunEntry(true);
            return false;
        }
        if (token == u"-setup") {
            InstallRunEntry(true);
            return false;
        }
    }
    mutex_ = std::make_unique<platform::SingleInstance>(kMutex);
    // A second copy drops its handle and returns false, so Run goes straight to ExitInstance and
    // the process ends with 0.
    if (mutex_->alreadyExists()) {
        mutex_.reset();
        return false;
    }
    tree_ = platform::DeviceTree::open(platform::Machine::current().folder(), AdapterInterfaceGuid);
    // If Create fails, the window is deleted here because nothing else owns it; once created,
    // DestroyWindow deletes it.
    auto* window = new CLoaderWnd(*tree_);
    if (!window->Create()) {
        delete window;
        return false;
    }
    mainWnd_ = window;
    return true;
}

int CLoaderApp::ExitInstance() {
    mutex_.reset();
    return 0;
}

void CLoaderApp::InstallRunEntry(bool start) {
    const QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty() || program.size() > kLongestPath) {
        return;
    }
    // create opens the Run key or makes it. The autostart entry is written only when the registry
    // value was set.
    const std::optional<platform::RegKey> key = platform::Registry::localMachine().create(kRunKey);
    if (key && key->setValue(CLoaderWnd::kTitle, platform::RegValue::fromText(program))) {
        AutostartEntry(CLoaderWnd::kTitle).Write(program);
    }
    if (start) {
        // Its path is one argument, blanks and all.
        platform::process::startDetached({program});
    }
}

void CLoaderApp::RemoveRunEntry(bool quit) {
    // The value and the entry are deleted independently, and a failure of either is ignored.
    if (const std::optional<platform::RegKey> key =
            platform::Registry::localMachine().create(kRunKey)) {
        key->deleteValue(CLoaderWnd::kTitle);
    }
    AutostartEntry(CLoaderWnd::kTitle).Remove();
    if (quit) {
        // A running loader listens under this title, and its handler ends the event loop on
        // WM_QUIT.
        platform::postPrivateMessage(CLoaderWnd::kTitle, WM_QUIT, 0, 0);
    }
}
