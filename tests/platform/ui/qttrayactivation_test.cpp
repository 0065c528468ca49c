/*
 * Checks that platform::postTrayActivation reports tray clicks to an owner object as posted
 * WindowMessageEvent objects. IconOwner keeps the lParam of each event that carries the icon's
 * message and id. DockedIcon stands in for an icon that is activated as a mouse button goes down.
 * The tests show that an activation made during a press waits for the button's release, even after
 * the pointer has left the icon, and that an activation with no button down is posted at once.
 */
#include "platform/ui/qttrayactivation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/process/windowmessageevent.h"

namespace {

constexpr quint32 kIconMessage = 0x040A;
constexpr quint32 kIconId = 130;

// A window that keeps the mouse messages of its icon.
class IconOwner : public QObject {
public:
    QList<qintptr> mouseMessages;

protected:
    // Every WindowMessageEvent is consumed here, whether or not it matches. Only one carrying both
    // the icon's message and the icon's id is added to mouseMessages; all other events go to
    // QObject.
    bool event(QEvent* e) override {
        if (e->type() != platform::WindowMessageEvent::eventType()) {
            return QObject::event(e);
        }
        const auto* message = static_cast<platform::WindowMessageEvent*>(e);
        if (message->message == kIconMessage && message->wParam == kIconId) {
            mouseMessages << message->lParam;
        }
        return true;
    }
};

// An icon docked in an X11 tray: activated as a button goes down.
class DockedIcon : public QWidget {
public:
    explicit DockedIcon(IconOwner* owner) : owner_(owner) { resize(24, 24); }

protected:
    // A right press is reported as Context and every other button as Trigger. These are the two
    // reasons the test expects to end as the right-button value and the left-button value.
    void mousePressEvent(QMouseEvent* e) override {
        platform::postTrayActivation(
            owner_, kIconMessage, kIconId,
            e->button() == Qt::RightButton ? QSystemTrayIcon::Context : QSystemTrayIcon::Trigger);
    }

private:
    IconOwner* owner_;
};

}  // namespace

TEST(QtTrayActivationTest, TheIconsWindowHearsOfAClickWhenTheButtonIsReleased) {
    const struct {
        Qt::MouseButton button;
        qintptr message;
    } cases[] = {{Qt::LeftButton, 0x0202}, {Qt::RightButton, 0x0205}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        IconOwner owner;
        DockedIcon icon(&owner);
        icon.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&icon));
        QTest::mousePress(&icon, c.button, {}, {12, 12});
        QApplication::processEvents();
        // The processEvents call lets any posted event arrive, yet the list must still be empty,
        // because the message is to wait for the release.
        EXPECT_TRUE(owner.mouseMessages.isEmpty()) << "posted as the button went down";
        // Dragged off the icon before the release.
        QTest::mouseMove(&icon, {40, 60});
        // The release comes at (40, 60), outside the 24 by 24 widget, and still yields the
        // message. So the release itself decides, not where it happens.
        QTest::mouseRelease(&icon, c.button, {}, {40, 60});
        QApplication::processEvents();
        EXPECT_EQ(owner.mouseMessages, QList<qintptr>({c.message}));
        // Each click gives one message.
        QTest::mouseClick(&icon, c.button, {}, {12, 12});
        QApplication::processEvents();
        EXPECT_EQ(owner.mouseMessages, QList<qintptr>({c.message, c.message}));
    }
}

TEST(QtTrayActivationTest, AnActivationWithTheButtonAlreadyUpIsPostedAtOnce) {
    // As a tray host that tells of a finished click reports it.
    IconOwner owner;
    // No button is down here, so each call posts at once and in call order: Context ends as the
    // right-button value and DoubleClick as its own value.
    platform::postTrayActivation(&owner, kIconMessage, kIconId, QSystemTrayIcon::Context);
    platform::postTrayActivation(&owner, kIconMessage, kIconId, QSystemTrayIcon::DoubleClick);
    QApplication::processEvents();
    EXPECT_EQ(owner.mouseMessages, QList<qintptr>({0x0205, 0x0203}));
}
