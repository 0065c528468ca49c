/*
 * Keeps the tray's list of the adapter's present devices. Each device gets the lowest free number
 * from 1 to 255, which WriteDeviceIndex also stores. Its settings and trimmed name are read when
 * it is listed, and its interface path is kept so that a removal notice finds it. Devices are
 * listed by a full scan, a refresh or an arrival notice; a removal notice or the destructor
 * deletes the stored number and frees the record. Changes to the list take the recursive lock,
 * while lookups walk the list's shared cursor.
 */
#include "adapter/zeltray/ctrayicon.h"

#include <QMutexLocker>

#include "adapter/adapterinterfaceguid.h"

namespace {
constexpr int kHighestNumber = 255;
}  // namespace

// picture_ starts as this object itself.
CTrayIcon::CTrayIcon(platform::DeviceTree& tree) : tree_(tree), picture_(this) {}

CTrayIcon::~CTrayIcon() {
    // Each pass takes the first record again. DeleteDeviceIndex must run before delete because it
    // needs the record's devNode, and RemoveCurrent then unlinks the node that GetFirst put under
    // the cursor.
    for (auto* entry = static_cast<CDeviceEntry*>(devices_.GetFirst()); entry;
         entry = static_cast<CDeviceEntry*>(devices_.GetFirst())) {
        DeleteDeviceIndex(entry->devNode);
        delete entry;
        devices_.RemoveCurrent();
    }
    RemoveIcon();
    ClearDeviceNotify();
}

// Example: "Disk  \t" gives "Disk", and all-blank text gives empty text.
QString TrimRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) {
        --end;
    }
    return text.first(end);
}

// Moves the list's cursor and stops at the first match.
bool CTrayIcon::IsDeviceListed(quint32 devNode) {
    for (auto* entry = static_cast<CDeviceEntry*>(devices_.GetFirst()); entry;
         entry = static_cast<CDeviceEntry*>(devices_.GetNext())) {
        if (entry->devNode == devNode) {
            return true;
        }
    }
    return false;
}

CDeviceEntry* CTrayIcon::FindDeviceByIndex(quint8 number) {
    for (auto* entry = static_cast<CDeviceEntry*>(devices_.GetFirst()); entry;
         entry = static_cast<CDeviceEntry*>(devices_.GetNext())) {
        if (entry->number == number) {
            return entry;
        }
    }
    return nullptr;
}

quint8 CTrayIcon::AllocDeviceIndex() {
    // There is one slot per possible number. Slot 0 is never handed out because 0 means none.
    // Example: with 1, 2 and 4 listed, the result is 3.
    bool used[kHighestNumber + 1] = {};
    for (auto* entry = static_cast<CDeviceEntry*>(devices_.GetFirst()); entry;
         entry = static_cast<CDeviceEntry*>(devices_.GetNext())) {
        // number is a quint8, so the index always lies within the array.
        used[entry->number] = true;
    }
    for (int number = 1; number <= kHighestNumber; ++number) {
        if (!used[number]) {
            return static_cast<quint8>(number);
        }
    }
    return 0;
}

bool CTrayIcon::ListDevice(quint32 devNode, const QUuid& interfaceClass, const QString& path) {
    // Checked before the lock is taken. A devNode of 0 is what FindDevNodeByInterface returns when
    // no path matches.
    if (devNode == 0 || IsDeviceListed(devNode)) {
        return false;
    }
    QMutexLocker locker(&lock_);
    const quint8 number = AllocDeviceIndex();
    if (number == 0) {
        // Listed once a number is free again, by a refresh or its next arrival.
        return false;
    }
    auto* entry = new CDeviceEntry;
    entry->devNode = devNode;
    entry->interfaceClass = interfaceClass;
    entry->number = number;
    // The settings are read and the number written before the record joins the list. The write's
    // result is not checked, so the device is listed either way.
    entry->settings = ReadDeviceSettings(devNode);
    WriteDeviceIndex(devNode, number);
    entry->name = TrimRight(GetDeviceName(devNode));
    entry->interfacePath = path;
    devices_.AddTail(entry);
    return true;
}

bool CTrayIcon::EnumeratePresentDevices() {
    bool added = false;
    for (const platform::DeviceInterface& found : tree_.interfaces(AdapterInterfaceGuid, true)) {
        // ListDevice comes first in the expression so that every found device is tried, even after
        // one was added.
        added = ListDevice(found.devNode, AdapterInterfaceGuid, found.path) || added;
    }
    return added;
}

// New devices are listed, and listed ones only have their settings read again. A device gone from
// the tree stays listed until its removal notice.
void CTrayIcon::RefreshDevices() {
    for (const platform::DeviceInterface& found : tree_.interfaces(AdapterInterfaceGuid, true)) {
        if (!IsDeviceListed(found.devNode)) {
            ListDevice(found.devNode, AdapterInterfaceGuid, found.path);
            continue;
        }
        // This walk moves the list's cursor. The outer loop walks the tree's result instead, so it
        // is unaffected.
        for (auto* entry = static_cast<CDeviceEntry*>(devices_.GetFirst()); entry;
             entry = static_cast<CDeviceEntry*>(devices_.GetNext())) {
            if (entry->devNode == found.devNode) {
                QMutexLocker locker(&lock_);
                entry->settings = ReadDeviceSettings(found.devNode);
                break;
            }
        }
    }
}

quint32 CTrayIcon::FindDevNodeByInterface(const QUuid& interfaceClass, const QString& path) const {
    // Paths compare without regard to case; 0 when none matches.
    for (const platform::DeviceInterface& found : tree_.interfaces(interfaceClass, false)) {
        if (found.path.compare(path, Qt::CaseInsensitive) == 0) {
            return found.devNode;
        }
    }
    return 0;
}

void CTrayIcon::OnInterfaceArrival(const DevBroadcastDeviceInterface& record) {
    // An unknown path yields devNode 0, which ListDevice refuses.
    ListDevice(FindDevNodeByInterface(record.classGuid, record.name), record.classGuid,
               record.name);
}

void CTrayIcon::OnInterfaceRemoveComplete(const DevBroadcastDeviceInterface& record) {
    for (auto* entry = static_cast<CDeviceEntry*>(devices_.GetFirst()); entry;
         entry = static_cast<CDeviceEntry*>(devices_.GetNext())) {
        // Only the first record whose path matches is removed. Returning at once avoids continuing
        // from the cursor that RemoveCurrent moved.
        if (entry->interfacePath.compare(record.name, Qt::CaseInsensitive) == 0) {
            QMutexLocker locker(&lock_);
            DeleteDeviceIndex(entry->devNode);
            delete entry;
            devices_.RemoveCurrent();
            return;
        }
    }
}
