#pragma once

#include <memory>

#include "platform/devices/devicetree.h"
#include "platform/process/singleinstance.h"

class CMainFrame;

// The tray monitor "ZELSTray": "-end" ends a running one; otherwise it runs, one at a time,
// with its hidden window, until a quit message or SIGTERM.
class CTrayApp {
public:
    CTrayApp();
    ~CTrayApp();

    // InitInstance, then the message loop while it goes on, then ExitInstance.
    int Run();
    // False when the process is to end now.
    bool InitInstance();
    int ExitInstance();

private:
    std::unique_ptr<platform::SingleInstance> mutex_;
    std::unique_ptr<platform::DeviceTree> tree_;
    std::unique_ptr<CMainFrame> mainWnd_;
};
