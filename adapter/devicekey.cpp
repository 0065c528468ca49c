/*
 * Builds the hardware-key path of a device node from its instance id and opens or creates that key
 * under HKEY_LOCAL_MACHINE; both entry points share the lookup below, so an unknown node yields
 * nothing before the registry is touched.
 */
#include "adapter/devicekey.h"

namespace {

// Nothing when the tree gives no instance id for the node.
std::optional<QString> KeyPath(platform::DeviceTree& tree, quint32 devNode) {
    const std::optional<QString> id = tree.keyInstanceId(devNode);
    if (!id) {
        return std::nullopt;
    }
    return DeviceKeyPath(*id);
}

}  // namespace

QString DeviceKeyPath(const QString& instanceId) {
    return QStringLiteral("SYSTEM\\CurrentControlSet\\Enum\\") + instanceId +
           QStringLiteral("\\Device Parameters");
}

std::optional<platform::RegKey> OpenDeviceKey(platform::DeviceTree& tree, quint32 devNode,
                                              platform::RegKey::Access access) {
    const std::optional<QString> path = KeyPath(tree, devNode);
    return path ? platform::Registry::localMachine().open(*path, access) : std::nullopt;
}

std::optional<platform::RegKey> CreateDeviceKey(platform::DeviceTree& tree, quint32 devNode) {
    const std::optional<QString> path = KeyPath(tree, devNode);
    return path ? platform::Registry::localMachine().create(*path) : std::nullopt;
}
