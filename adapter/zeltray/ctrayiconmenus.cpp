/*
 * Builds and runs the notification icon's popup menus and acts on the choice. A left click lists
 * each visible device for removal, and a right click lists each device with a two-action submenu.
 * Items are collected as heap-allocated CMenuItemEntry records in a CPtrDList, turned into a
 * PopupMenu, tracked, then freed. Each menu id carries the device's number. The choice is acted on
 * only if that number still names the device node it had when the menu was built.
 */
#include <QMutexLocker>

#include "adapter/windowmessages.h"
#include "adapter/zeltray/ctrayicon.h"
#include "adapter/zeltray/traytexts.h"
#include "platform/process/windowmessageevent.h"
#include "platform/prompts/menurunner.h"
#include "platform/prompts/notifyicons.h"

using platform::PopupMenu;
using platform::PopupMenuItem;

namespace {

constexpr quint32 kStop = 1;
constexpr quint32 kProperties = 2;

// The visible devices in list order.
template <typename Visit>
void ForEachVisible(CPtrDList& devices, Visit visit) {
    for (auto* entry = static_cast<CDeviceEntry*>(devices.GetFirst()); entry;
         entry = static_cast<CDeviceEntry*>(devices.GetNext())) {
        if (!entry->Hidden()) {
            visit(*entry);
        }
    }
}

// Each item is allocated here and owned by the list until FreeMenuItems deletes it; its position
// is the device's number.
void AppendItem(CPtrDList& items, const CDeviceEntry& entry, QString text, quint32 state,
                std::shared_ptr<PopupMenu> submenu = {}) {
    items.AddTail(new CMenuItemEntry{std::move(text), entry.number, state, std::move(submenu),
                                     entry.devNode});
}

}  // namespace

// Returns 0 for a notification from another icon id and 1 otherwise. An icon not yet added is
// retried through modify on each notification. Only the low word of the mouse message picks the
// button.
int CTrayIcon::OnTrayNotification(quintptr id, qintptr mouseMessage) {
    if (id != record_.uID) {
        return 0;
    }
    if (!iconAdded_) {
        iconAdded_ = platform::notifyIcons().modify(record_);
    }
    switch (mouseMessage & 0xFFFF) {
        case WM_LBUTTONUP:
            TrackMenu(true);
            break;
        case WM_RBUTTONUP:
            TrackMenu(false);
            break;
        default:
            break;
    }
    return 1;
}

void CTrayIcon::TrackMenu(bool left) {
    CPtrDList items;
    if (left) {
        BuildRemoveMenu(items);
    } else {
        BuildDeviceMenu(items);
    }
    const std::unique_ptr<PopupMenu> menu = FillMenu(items);
    QObject* owner = record_.hWnd.data();
    const quint32 chosen = platform::menuRunner().track(*menu, owner);
    platform::postWindowMessage(owner, WM_USER, 0, 0);
    // The menu's own loop let arrivals and removals in: a number may stand for another device.
    const quint32 choice = chosen - 1;
    const quint8 number = left ? quint8(choice & 0xFF) : quint8((choice >> 8) & 0xFF);
    quint32 devNode = 0;
    // The node is taken from the items as built before tracking, so StillListed can compare it
    // with the current list.
    for (auto* item = static_cast<CMenuItemEntry*>(items.GetFirst()); item;
         item = static_cast<CMenuItemEntry*>(items.GetNext())) {
        if (item->position == number) {
            devNode = item->devNode;
        }
    }
    FreeMenuItems(items);
    if (chosen == 0 || !StillListed(number, devNode)) {
        return;
    }
    if (left) {
        QMutexLocker locker(&lock_);
        EjectDevice(number);
    } else if ((choice & 0xFF) == kStop) {
        EjectDevice(number);
    } else if ((choice & 0xFF) == kProperties) {
        ShowDeviceProperties(number);
    }
}

// False when the number names no device, when no item carried it (devNode 0), or when it now names
// a different node.
bool CTrayIcon::StillListed(quint8 number, quint32 devNode) {
    const CDeviceEntry* entry = FindDeviceByIndex(number);
    return entry && devNode != 0 && entry->devNode == devNode;
}

void CTrayIcon::BuildRemoveMenu(CPtrDList& items) {
    ForEachVisible(devices_, [&](CDeviceEntry& entry) {
        // Problem code and letters come from the first child when there is one, the name from the
        // node itself. A nonzero code, including an unknown status, grays the item and skips the
        // letter walk.
        const quint32 target = Target(entry.devNode);
        const bool stopped = GetProblemCode(target) != 0;
        entry.name = TrimRight(GetDeviceName(entry.devNode));
        QString text;
        if (stopped) {
            // Stopped says all: its letters are not looked for.
            text = TrimRight(FormatTrayMessage(LoadLanguageString(10), entry.name));
        } else if (const QStringList letters = DriveLetterWalk(target, 0); !letters.isEmpty()) {
            // Messages 8 and 9 end with an opening parenthesis, so the letters and a closing one
            // are appended: 8 for one letter, 9 for more.
            text = FormatTrayMessage(LoadLanguageString(letters.size() == 1 ? 8 : 9), entry.name) +
                   letters.join(QStringLiteral(", ")) + u')';
        } else {
            text = TrimRight(FormatTrayMessage(LoadLanguageString(7), entry.name));
        }
        AppendItem(items, entry, text, stopped ? PopupMenuItem::MF_GRAYED : 0);
    });
}

void CTrayIcon::BuildDeviceMenu(CPtrDList& items) {
    ForEachVisible(devices_, [&](CDeviceEntry& entry) {
        const quint32 target = Target(entry.devNode);
        const QString name = GetDeviceName(entry.devNode);
        const QStringList letters = DriveLetterWalk(target, 0);
        const QString text = letters.isEmpty() ? name
                                               : QStringLiteral("%1 (%2)").arg(
                                                     name, letters.join(QStringLiteral(", ")));
        entry.name = TrimRight(text);
        auto submenu = std::make_shared<PopupMenu>();
        // Submenu ids put the device number in the second byte: base+2 and base+3 come back
        // through TrackMenu as actions 1 (kStop) and 2 (kProperties).
        const quint32 base = quint32(entry.number) * 256;
        submenu->append({base + 2, 0, LoadLanguageString(13), {}});
        submenu->append({base + 3, 0, LoadLanguageString(14), {}});
        AppendItem(items, entry, entry.name, 0, std::move(submenu));
    });
}

std::unique_ptr<PopupMenu> CTrayIcon::FillMenu(CPtrDList& items) {
    auto menu = std::make_unique<PopupMenu>();
    for (auto* item = static_cast<CMenuItemEntry*>(items.GetFirst()); item;
         item = static_cast<CMenuItemEntry*>(items.GetNext())) {
        if (item->submenu) {
            InsertSubMenuItem(*menu, item->position, item->state, item->text, item->submenu);
        } else {
            InsertMenuItem(*menu, item->position, item->state, item->text);
        }
    }
    return menu;
}

void CTrayIcon::FreeMenuItems(CPtrDList& items) {
    // Deletes each item from the front until the list is empty.
    while (auto* item = static_cast<CMenuItemEntry*>(items.GetFirst())) {
        delete item;
        items.RemoveCurrent();
    }
}

int CTrayIcon::InsertMenuItem(PopupMenu& menu, quint32 position, quint32 state,
                              const QString& text) {
    return InsertSubMenuItem(menu, position, state, text, {});
}

int CTrayIcon::InsertSubMenuItem(PopupMenu& menu, quint32 position, quint32 state,
                                 const QString& text, std::shared_ptr<PopupMenu> submenu) {
    // A device's name is shown as it is: the menu would take "&" as a key mark.
    QString shown = text;
    // Ampersands are doubled in a copy, so the caller's text is unchanged; the call always returns
    // 1.
    menu.insert(position,
                {position + 1, state, shown.replace(QStringLiteral("&"), QStringLiteral("&&")),
                 std::move(submenu)});
    return 1;
}
