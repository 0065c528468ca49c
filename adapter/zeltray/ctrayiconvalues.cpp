/*
 * Reads and writes a device's values in its device key: ZELSettings as a 4-byte number, and
 * ZELDevIndex as the device number in one binary byte.
 */
#include "adapter/devicekey.h"
#include "adapter/zeltray/ctrayicon.h"

using platform::RegKey;
using platform::RegValue;

namespace {
const QString kSettings = QStringLiteral("ZELSettings");
const QString kDevIndex = QStringLiteral("ZELDevIndex");
constexpr qsizetype kNumberSize = 4;
}  // namespace

quint32 CTrayIcon::ReadDeviceSettings(quint32 devNode) const {
    const std::optional<RegKey> key = OpenDeviceKey(tree_, devNode, RegKey::Access::Read);
    const std::optional<RegValue> value = key ? key->value(kSettings, kNumberSize) : std::nullopt;
    // 0 when the key does not open, the value is missing or it holds no number.
    return value ? value->number().value_or(0) : 0;
}

bool CTrayIcon::WriteDeviceIndex(quint32 devNode, quint8 number) {
    const std::optional<RegKey> key = CreateDeviceKey(tree_, devNode);
    return key && key->setValue(kDevIndex, RegValue::fromBinary(QByteArray(1, char(number))));
}

void CTrayIcon::DeleteDeviceIndex(quint32 devNode) {
    // Nothing is deleted when the key cannot be opened for writing.
    if (const std::optional<RegKey> key = OpenDeviceKey(tree_, devNode, RegKey::Access::Write)) {
        key->deleteValue(kDevIndex);
    }
}
