/*
 * Hosts the tray icon in a window and routes messages to it. Messages arrive two ways: as
 * WindowMessageEvent events through event, and as private messages through a server listening
 * under the window's title. Both end in WindowProc, which forwards device changes, refreshes,
 * restarts and icon notifications to trayIcon_. Create must run first, as it makes the icon and
 * starts listening.
 */
#include "adapter/zeltray/window/cmainframe.h"

#include <QCoreApplication>

#include "adapter/devbroadcastdeviceinterface.h"
#include "adapter/windowmessages.h"
#include "platform/process/windowmessageevent.h"

namespace {
constexpr quint32 kSecondTrayMessage = 0x040B;
}  // namespace

const QString CMainFrame::kTitle = QStringLiteral("ZEL System Tray");

CMainFrame::CMainFrame(platform::DeviceTree& tree) : trayIcon_(tree) {
    setWindowTitle(kTitle);
}

bool CMainFrame::Create() {
    // A failed icon creation fails Create before listening starts.
    if (OnCreate() != 0) {
        return false;
    }
    // Found by its title once it is made. A window that other programs cannot reach still does
    // its work.
    messages_.listen(kTitle);
    connect(&messages_, &platform::PrivateMessageServer::received, this,
            &CMainFrame::OnPrivateMessage);
    return true;
}

int CMainFrame::OnCreate() {
    if (!trayIcon_.Create(this, WM_TRAY_ICON, QString(), CTrayIcon::kAppIcon, kIconId)) {
        return -1;
    }
    trayIcon_.UpdateTrayState();
    return 0;
}

void CMainFrame::OnPrivateMessage(quint32 message, quint64 wParam, qint64 lParam) {
    // WM_QUIT ends the event loop. Of the other private messages only the three tray ones are
    // passed on; the rest are dropped.
    if (message == WM_QUIT) {
        QCoreApplication::exit(0);
    } else if (message == WM_TRAY_REFRESH || message == WM_TRAY_RESTART_DEVNODE ||
               message == WM_TRAY_RESTART_INDEX) {
        WindowProc(message, quintptr(wParam), qintptr(lParam));
    }
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() != platform::WindowMessageEvent::eventType()) {
        return QWidget::event(event);
    }
    auto* message = static_cast<platform::WindowMessageEvent*>(event);
    message->result = WindowProc(message->message, message->wParam, message->lParam);
    return true;
}

qintptr CMainFrame::WindowProc(quint32 message, quintptr wParam, qintptr lParam) {
    switch (message) {
        case WM_DEVICECHANGE: {
            const auto* record = reinterpret_cast<const DevBroadcastDeviceInterface*>(lParam);
            const bool interface = record && record->deviceType == kDeviceTypeInterface;
            // Only arrival and remove-complete with an interface record reach the tray icon; any
            // other device-change event refreshes the names instead. Visibility is reapplied in
            // every case.
            if (wParam == kEventArrival || wParam == kEventRemoveComplete) {
                if (interface && wParam == kEventArrival) {
                    trayIcon_.OnInterfaceArrival(*record);
                } else if (interface) {
                    trayIcon_.OnInterfaceRemoveComplete(*record);
                }
            } else {
                trayIcon_.RefreshDeviceNames();
            }
            trayIcon_.ApplyVisibility();
            return 0;
        }
        case WM_TRAY_REFRESH:
            trayIcon_.RefreshDevices();
            trayIcon_.ApplyVisibility();
            return 0;
        case WM_TRAY_RESTART_DEVNODE:
            trayIcon_.RestartDeviceByDevNode(quint32(lParam));
            return 0;
        case WM_TRAY_RESTART_INDEX:
            // Only the low byte of lParam is the device number.
            trayIcon_.RestartDeviceByIndex(quint8(lParam & 0xFF));
            return 0;
        default:
            break;
    }
    // Any message not handled above first re-adds the icon when it is not added, then icon
    // notifications are passed on.
    if (!trayIcon_.IsIconAdded()) {
        trayIcon_.AddIcon(this, WM_TRAY_ICON, QString(), CTrayIcon::kAppIcon, kIconId);
    }
    if (message == WM_TRAY_ICON || message == kSecondTrayMessage) {
        return OnTrayNotification(wParam, lParam);
    }
    return 0;
}

int CMainFrame::OnTrayNotification(quintptr wParam, qintptr lParam) {
    return trayIcon_.OnTrayNotification(wParam, lParam);
}
