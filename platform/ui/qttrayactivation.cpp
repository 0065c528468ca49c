/*
 * Maps a tray activation to a mouse message and posts it to the window. While the activating
 * button is still held, the post waits in a one-shot application event filter.
 */
#include "platform/ui/qttrayactivation.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <functional>
#include <utility>

#include "platform/process/windowmessageevent.h"

namespace platform {

namespace {

qintptr MouseMessage(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Context:
            return 0x0205;
        case QSystemTrayIcon::DoubleClick:
            return 0x0203;
        case QSystemTrayIcon::MiddleClick:
            return 0x0208;
        default:
            return 0x0202;
    }
}

// A double click maps to no button, so its message is posted at once.
Qt::MouseButton ButtonOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            return Qt::LeftButton;
        case QSystemTrayIcon::Context:
            return Qt::RightButton;
        case QSystemTrayIcon::MiddleClick:
            return Qt::MiddleButton;
        default:
            return Qt::NoButton;
    }
}

// Runs its action once the button is released anywhere in the program, then goes.
class ReleaseWait : public QObject {
public:
    // Parented to the application, so it lives until the release comes or the program ends.
    ReleaseWait(Qt::MouseButton button, std::function<void()> action)
        : QObject(QCoreApplication::instance()), button_(button), action_(std::move(action)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The release reaches the filter once for the window and once for the widget.
        if (e->type() == QEvent::MouseButtonRelease && action_ &&
            static_cast<QMouseEvent*>(e)->button() == button_) {
            // Clearing action_ before calling it makes the second delivery of the same release do
            // nothing; deleteLater waits until dispatch has left the filter.
            std::exchange(action_, {})();
            deleteLater();
        }
        // The base filter lets the release through, so the widget under the mouse still gets it.
        return QObject::eventFilter(watched, e);
    }

private:
    Qt::MouseButton button_;
    std::function<void()> action_;
};

}  // namespace

void postTrayActivation(const QPointer<QObject>& window, quint32 message, quint32 id,
                        QSystemTrayIcon::ActivationReason reason) {
    const qintptr mouseMessage = MouseMessage(reason);
    auto post = [window, message, id, mouseMessage] {
        postWindowMessage(window, message, id, mouseMessage);
    };
    const Qt::MouseButton button = ButtonOf(reason);
    if (button != Qt::NoButton && (QGuiApplication::mouseButtons() & button)) {
        new ReleaseWait(button, std::move(post));
        return;
    }
    post();
}

}  // namespace platform
