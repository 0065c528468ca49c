#pragma once

#include <QString>
#include <optional>

#include "platform/devices/devicetree.h"
#include "platform/registry/registry.h"

// The hardware key of a device node, where the adapter's programs keep and read its values:
// HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Enum\<instance id>\Device Parameters, for a
// device present or gone. Nothing when the node is unknown or the key is not there.
std::optional<platform::RegKey> OpenDeviceKey(platform::DeviceTree& tree, quint32 devNode,
                                              platform::RegKey::Access access);
// The key's path below HKEY_LOCAL_MACHINE for a device's instance id.
QString DeviceKeyPath(const QString& instanceId);
// The same key, made when missing.
std::optional<platform::RegKey> CreateDeviceKey(platform::DeviceTree& tree, quint32 devNode);
