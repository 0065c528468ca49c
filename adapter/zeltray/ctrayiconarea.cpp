/*
 * Manages the notification-area icon through one kept NotifyIconData record. Create fills it,
 * registers for device notices, lists the present devices, adds the icon and applies the
 * visibility rule. Later calls hide, show, change or remove the icon by sending a copy of the
 * record that flags only the fields to act on. Most of these calls return early unless enabled_ is
 * set, and hidden_ tells whether HideIcon has taken the icon out of the area.
 */
#include "adapter/adapterinterfaceguid.h"
#include "adapter/devicenotify.h"
#include "adapter/zeltray/ctrayicon.h"
#include "platform/machine/machine.h"
#include "platform/process/windowmessageevent.h"
#include "platform/prompts/notifyicons.h"

using platform::NotifyIconData;

namespace {
constexpr quint32 kAllFields =
    NotifyIconData::NIF_MESSAGE | NotifyIconData::NIF_ICON | NotifyIconData::NIF_TIP;
// Below this major system version, Create refuses and the icon stays disabled.
constexpr int kFirstTrayVersion = 4;
}  // namespace

void CTrayIcon::FillRecord(QObject* owner, quint32 callbackMessage, const QString& tip, int icon,
                           quint32 id) {
    record_.cbSize = 488;
    record_.hWnd = owner;
    record_.uID = id;
    record_.uFlags = kAllFields;
    record_.uCallbackMessage = callbackMessage;
    record_.hIcon = icon;
    record_.szTip = tip;
}

bool CTrayIcon::Create(QObject* owner, quint32 callbackMessage, const QString& tip, int icon,
                       quint32 id) {
    // A null owner disables the icon too, and with enabled_ false the later icon calls return
    // early.
    enabled_ = platform::Machine::current().versionMajor() >= kFirstTrayVersion && owner;
    if (!enabled_) {
        return false;
    }
    FillRecord(owner, callbackMessage, tip, icon, id);
    // Notices are registered and devices listed before the add, so ApplyVisibility judges the full
    // list at once.
    RegisterDeviceNotify();
    EnumeratePresentDevices();
    iconAdded_ = platform::notifyIcons().add(record_);
    ApplyVisibility();
    return true;
}

void CTrayIcon::AddIcon(QObject* window, quint32 callbackMessage, const QString& tip, int icon,
                        quint32 id) {
    // A hidden icon stays out of the area: ShowIcon adds it again when a device shows.
    if (!enabled_ || iconAdded_ || hidden_) {
        return;
    }
    FillRecord(window, callbackMessage, tip, icon, id);
    iconAdded_ = platform::notifyIcons().add(record_);
    UpdateTrayState();
}

void CTrayIcon::HideIcon() {
    if (!enabled_ || hidden_) {
        return;
    }
    // The remove request flags only the icon, while record_ keeps every field for ShowIcon.
    NotifyIconData request = record_;
    request.uFlags = NotifyIconData::NIF_ICON;
    platform::notifyIcons().remove(request);
    hidden_ = true;
}

void CTrayIcon::ShowIcon() {
    if (!enabled_ || !hidden_) {
        return;
    }
    record_.uFlags = kAllFields;
    // Followed like every add, so that a show that failed is tried again.
    iconAdded_ = platform::notifyIcons().add(record_);
    hidden_ = false;
}

void CTrayIcon::ApplyVisibility() {
    // Only a change of state acts. With every listed device hidden, the icon is removed; once one
    // shows, it is added back; repeating the same answer does nothing.
    const bool visible = UpdateTrayState();
    if (!visible && !hidden_) {
        HideIcon();
    } else if (visible && hidden_) {
        ShowIcon();
    }
}

void CTrayIcon::RemoveIcon() {
    if (!enabled_) {
        return;
    }
    NotifyIconData request = record_;
    // A remove request with no field flags. Clearing enabled_ afterwards makes every later add,
    // show, change and remove return early.
    request.uFlags = 0;
    platform::notifyIcons().remove(request);
    enabled_ = false;
}

bool CTrayIcon::SetIcon(int icon) {
    if (!enabled_) {
        return false;
    }
    // record_ keeps the new value even when the modify fails, so the next add or show carries it.
    record_.hIcon = icon;
    return ModifyRecord(NotifyIconData::NIF_ICON);
}

// The picture id is used as the icon value itself.
void CTrayIcon::SetIconById(int id) {
    SetIcon(id);
}

bool CTrayIcon::SetTooltipText(const QString& text) {
    if (!enabled_) {
        return false;
    }
    record_.szTip = text;
    return ModifyRecord(NotifyIconData::NIF_TIP);
}

bool CTrayIcon::ModifyRecord(quint32 fields) {
    // Only the named fields are flagged in the copy; record_'s own flags stay at all fields for
    // adds.
    NotifyIconData request = record_;
    request.uFlags = fields;
    return platform::notifyIcons().modify(request);
}

// Registers at most once. Notices reach the owner window as messages sent to it. Returns 1 when
// registered now or before; returns -1 on failure, and a later call tries again.
int CTrayIcon::RegisterDeviceNotify() {
    if (!notifyRegistered_) {
        // The window is taken when registering, so a later change of the record's hWnd does not
        // redirect the notices.
        QObject* window = record_.hWnd.data();
        notifyRegistered_ = RegisterInterfaceNotification(
            tree_, AdapterInterfaceGuid, window,
            [window](quint32 message, quintptr wParam, qintptr lParam) {
                return platform::sendWindowMessage(window, message, wParam, lParam);
            });
    }
    return notifyRegistered_ ? 1 : -1;
}

int CTrayIcon::ClearDeviceNotify() {
    // Only the flag is reset, so the next RegisterDeviceNotify registers anew; it always returns
    // 1.
    notifyRegistered_ = false;
    return 1;
}
