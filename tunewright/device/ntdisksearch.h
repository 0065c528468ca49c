#pragma once

#include <QString>
#include <QStringList>

class FormatOffer;

// The search of the NT family over the keys of the disk-interface class: the first USB disk
// whose boot sector gives a serial marks every drive with that serial and ends the search; a
// disk without one offers the drives whose serial is 0 for formatting; a disk without a
// partition says "No Partition".
void NtDiskSearch(const QStringList& diskKeys, FormatOffer& formatDisk);
// The device path of a disk key: its first three "#" as "\".
QString DevicePathOfKey(const QString& diskKey);
