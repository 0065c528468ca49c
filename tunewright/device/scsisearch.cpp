/*
 * Walks the device keys under Enum\SCSI for the Windows 9x searches. Each matching player instance
 * key is passed to MarkAssignedLetter, with a buffer size that differs between the two searches.
 * Win98Search matches a fixed marker in the instance name. Win95Search matches USBSTOR instances
 * whose Disconnect value is a nonzero number. Both list instances through SubKeyNames and then
 * open each instance key by its full path.
 */
#include "tunewright/device/scsisearch.h"

#include "platform/registry/registry.h"
#include "tunewright/device/assignedletter.h"
#include "tunewright/device/subkeynames.h"

using platform::RegKey;

namespace {

constexpr qsizetype NameBuffer = 256;
constexpr qsizetype LetterBuffer = 2;
constexpr qsizetype NumberBuffer = 4;

QString devicePath(const QString& device) {
    return ScsiEnumKey + u'\\' + device;
}

}  // namespace

void Win98Search(const QStringList& devices) {
    // The marker is built from its two halves and the '&'.
    const QString marker = QStringLiteral("KRVUSB") + u'&' + QStringLiteral("CTRL0000");
    const RegKey machine = platform::Registry::localMachine();
    for (const QString& device : devices) {
        // A device key that does not open lists no instances.
        const QString path = devicePath(device);
        for (const QString& instance : SubKeyNames(path)) {
            if (!instance.contains(marker)) {
                continue;
            }
            if (const std::optional<RegKey> key = machine.open(path + u'\\' + instance)) {
                MarkAssignedLetter(*key, NameBuffer);
            }
        }
    }
}

void Win95Search(const QStringList& devices) {
    const RegKey machine = platform::Registry::localMachine();
    for (const QString& device : devices) {
        // The trailing backslash lets each instance name be appended directly.
        const QString path = devicePath(device) + u'\\';
        if (!machine.open(path)) {
            // A device that does not open ends the whole search, so the devices after it are not
            // tried.
            return;
        }
        for (const QString& instance : SubKeyNames(path)) {
            if (!instance.contains(QStringLiteral("USBSTOR"))) {
                continue;
            }
            const std::optional<RegKey> key = machine.open(path + instance);
            if (!key) {
                continue;
            }
            const std::optional<platform::RegValue> disconnect =
                key->value(QStringLiteral("Disconnect"), NumberBuffer);
            // A missing Disconnect value gives no number, and an instance without a number is
            // skipped.
            const std::optional<quint32> number = disconnect ? disconnect->number() : std::nullopt;
            if (number && *number != 0) {
                MarkAssignedLetter(*key, LetterBuffer);
            }
        }
    }
}
