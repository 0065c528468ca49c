#pragma once

#include <memory>

#include "platform/devices/devicetree.h"
#include "platform/process/singleinstance.h"

class CLoaderWnd;

// The auto loader: "-setup" registers it for log-on and starts it, "-remove" undoes that and
// ends a running one; otherwise it runs, one at a time, with its hidden window.
class CLoaderApp {
public:
    CLoaderApp();
    ~CLoaderApp();

    // InitInstance, then the message loop while the window lives, then ExitInstance.
    int Run();
    // False when the process is to end now.
    bool InitInstance();
    int ExitInstance();

    // The Run value "ZEL Auto Loader" (and the desktop's log-on start) holds the program's
    // path; with start, the program is started from it.
    static void InstallRunEntry(bool start);
    // Deletes both; with quit, a running loader is told to end.
    static void RemoveRunEntry(bool quit);

private:
    std::unique_ptr<platform::SingleInstance> mutex_;
    std::unique_ptr<platform::DeviceTree> tree_;
    CLoaderWnd* mainWnd_ = nullptr;
};
