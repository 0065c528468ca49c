/*
 * Ejects and restarts devices while the icon shows a busy picture. Ejecting asks the tree to eject
 * a node. Restarting finds the device's interface by class and path and stops then starts its
 * node. Both run inside WithBusyIcon, which puts the earlier picture back afterwards.
 */
#include <QCoreApplication>

#include "adapter/zeltray/ctrayicon.h"

template <typename Action>
auto CTrayIcon::WithBusyIcon(Action action) {
    // The picture is restored to whatever was shown before, not to a fixed id.
    const int remembered = picture_->CurrentIconId();
    picture_->SetIconById(kBusyIcon);
    // The action holds the program's one thread until the storage service is done: the busy
    // picture is painted before it starts, or it would never be seen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const auto result = action();
    picture_->SetIconById(remembered);
    return result;
}

bool CTrayIcon::EjectDevice(quint8 number) {
    const CDeviceEntry* entry = FindDeviceByIndex(number);
    if (!entry) {
        return false;
    }
    const quint32 devNode = entry->devNode;
    // The list changes only when the removal arrives.
    return WithBusyIcon([&] { return tree_.requestEject(devNode); });
}

// Both restart entry points always return 0; an unknown number or node is ignored.
int CTrayIcon::RestartDeviceByIndex(quint8 number) {
    if (CDeviceEntry* entry = FindDeviceByIndex(number)) {
        RestartDevice(entry);
    }
    return 0;
}

int CTrayIcon::RestartDeviceByDevNode(quint32 devNode) {
    for (auto* entry = static_cast<CDeviceEntry*>(devices_.GetFirst()); entry;
         entry = static_cast<CDeviceEntry*>(devices_.GetNext())) {
        if (entry->devNode == devNode) {
            RestartDevice(entry);
            break;
        }
    }
    return 0;
}

int CTrayIcon::RestartDevice(CDeviceEntry* entry) {
    const QUuid interfaceClass = entry->interfaceClass;
    const QString path = entry->interfacePath;
    WithBusyIcon([&] { return RestartInterfaceDevice(interfaceClass, path); });
    return 0;
}

bool CTrayIcon::RestartInterfaceDevice(const QUuid& interfaceClass, const QString& path) {
    using Change = platform::DeviceTree::StateChange;
    for (const platform::DeviceInterface& found : tree_.interfaces(interfaceClass, false)) {
        // The first interface whose path matches, ignoring case, decides. Start is tried only if
        // Stop succeeded.
        if (found.path.compare(path, Qt::CaseInsensitive) == 0) {
            return tree_.changeState(found.devNode, Change::Stop) &&
                   tree_.changeState(found.devNode, Change::Start);
        }
    }
    return false;
}
