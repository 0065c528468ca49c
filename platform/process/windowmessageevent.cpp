/*
 * Carries a message as a Qt event of one type registered on first use. Sending delivers it at once
 * and reads the result the receiver stored in it; posting queues a heap event, which Qt deletes
 * after delivery.
 */
#include "platform/process/windowmessageevent.h"

#include <QCoreApplication>

namespace platform {

QEvent::Type WindowMessageEvent::eventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

WindowMessageEvent::WindowMessageEvent(quint32 message_, quintptr wParam_, qintptr lParam_)
    : QEvent(eventType()), message(message_), wParam(wParam_), lParam(lParam_) {}

qintptr sendWindowMessage(QObject* window, quint32 message, quintptr wParam, qintptr lParam) {
    if (!window) {
        return 0;
    }
    WindowMessageEvent event(message, wParam, lParam);
    // The receiver sets event.result during this call.
    QCoreApplication::sendEvent(window, &event);
    return event.result;
}

bool postWindowMessage(QObject* window, quint32 message, quintptr wParam, qintptr lParam) {
    if (!window) {
        return false;
    }
    QCoreApplication::postEvent(window, new WindowMessageEvent(message, wParam, lParam));
    return true;
}

}  // namespace platform
