#pragma once

#include <QWidget>

#include "adapter/zeltray/ctrayicon.h"
#include "platform/devices/devicetree.h"
#include "platform/process/privatemessage.h"

// The tray's hidden window "ZEL System Tray", never shown: it takes the device tree's notices,
// the icon's mouse messages and the messages of other programs, one procedure for all, and
// owns the icon object and the property sheets.
class CMainFrame : public QWidget {
    Q_OBJECT
public:
    static const QString kTitle;
    static constexpr quint32 kIconId = 130;

    explicit CMainFrame(platform::DeviceTree& tree);

    // Makes the window: its title, then OnCreate. False when OnCreate refuses.
    bool Create();
    int OnCreate();
    qintptr WindowProc(quint32 message, quintptr wParam, qintptr lParam);
    int OnTrayNotification(quintptr wParam, qintptr lParam);
    CTrayIcon& TrayIcon() { return trayIcon_; }

protected:
    bool event(QEvent* event) override;

private:
    // What other programs may send; the rest of the messages are the system's own.
    void OnPrivateMessage(quint32 message, quint64 wParam, qint64 lParam);

    CTrayIcon trayIcon_;
    platform::PrivateMessageServer messages_;
};
