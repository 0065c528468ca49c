/*
 * Keeps one Qt tray icon for each window-and-id pair; the map owns each icon, which is deleted on
 * remove or on destruction. add creates or reuses the icon, applies its picture and tip according
 * to the flags, and replaces any earlier activation hookup with one that posts the window's
 * callback message. modify only reapplies the picture and tip to an icon that already exists.
 */
#include "platform/ui/qtnotifyicons.h"

#include <QSystemTrayIcon>

#include "platform/process/windowmessageevent.h"
#include "platform/ui/qttrayactivation.h"

namespace platform {

QtNotifyIcons::QtNotifyIcons(Pictures pictures) : pictures_(std::move(pictures)) {}

QtNotifyIcons::~QtNotifyIcons() {
    qDeleteAll(icons_);
}

void QtNotifyIcons::apply(QSystemTrayIcon* icon, const NotifyIconData& data) const {
    if (data.uFlags & NotifyIconData::NIF_ICON) {
        icon->setIcon(pictures_(data.hIcon));
    }
    if (data.uFlags & NotifyIconData::NIF_TIP) {
        icon->setToolTip(data.szTip);
    }
}

bool QtNotifyIcons::add(const NotifyIconData& data) {
    // An icon needs an owning window; without one nothing is added.
    if (!data.hWnd) {
        return false;
    }
    const Key key{data.hWnd.data(), data.uID};
    QSystemTrayIcon* icon = icons_.value(key);
    if (!icon) {
        icon = new QSystemTrayIcon;
        icons_.insert(key, icon);
    }
    apply(icon, data);
    // Old connections are dropped first, so repeating add neither posts an activation twice nor
    // keeps a callback that the new flags omit.
    QObject::disconnect(icon, &QSystemTrayIcon::activated, nullptr, nullptr);
    if (data.uFlags & NotifyIconData::NIF_MESSAGE) {
        QObject::connect(icon, &QSystemTrayIcon::activated, icon,
                         [window = data.hWnd, message = data.uCallbackMessage,
                          id = data.uID](QSystemTrayIcon::ActivationReason reason) {
                             postTrayActivation(window, message, id, reason);
                         });
    }
    icon->show();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtNotifyIcons::modify(const NotifyIconData& data) {
    QSystemTrayIcon* icon = icons_.value(Key{data.hWnd.data(), data.uID});
    if (!icon) {
        return false;
    }
    apply(icon, data);
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtNotifyIcons::remove(const NotifyIconData& data) {
    QSystemTrayIcon* icon = icons_.take(Key{data.hWnd.data(), data.uID});
    delete icon;
    // True only when an icon was stored under the key.
    return icon != nullptr;
}

}  // namespace platform
