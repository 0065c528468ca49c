#pragma once

#include <QEvent>
#include <QObject>
#include <QtGlobal>

namespace platform {

// A window message as a Qt event: windows that take messages (the tray's hidden window) turn
// it back into a call of their window procedure and leave its result here.
class WindowMessageEvent : public QEvent {
public:
    static QEvent::Type eventType();

    WindowMessageEvent(quint32 message, quintptr wParam, qintptr lParam);

    quint32 message;
    quintptr wParam;
    qintptr lParam;
    qintptr result = 0;
};

// SendMessage: the window's procedure runs now; its result, 0 when the window is gone.
qintptr sendWindowMessage(QObject* window, quint32 message, quintptr wParam, qintptr lParam);
// PostMessage: the message waits in the queue; false when the window is gone.
bool postWindowMessage(QObject* window, quint32 message, quintptr wParam, qintptr lParam);

}  // namespace platform
