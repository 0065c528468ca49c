#pragma once

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

namespace platform {

// Posts the mouse message of a tray icon's activation to its window, as the system posts it
// when the button is released (0x0202 left, 0x0205 right, 0x0208 middle, 0x0203 a double
// click). An icon docked in an X11 tray is activated as its button goes down: the message then
// waits for the release, so a press dragged onto a menu entry cannot choose it.
void postTrayActivation(const QPointer<QObject>& window, quint32 message, quint32 id,
                        QSystemTrayIcon::ActivationReason reason);

}  // namespace platform
