/*
 * Builds the NUL-separated path lists of a shell file operation. The extra NUL that ends each list
 * is added only when the list is read through sources() or destinations().
 */
#include "tunewright/device/pathlists.h"

#include "tunewright/device/devicedrive.h"

namespace {

constexpr int DriveLength = 3;  // "C:\"

}  // namespace

void PathLists::add(const QString& source) {
    from_ += source + QChar(u'\0');
}

void PathLists::add(const QString& source, const QString& destination) {
    add(source);
    to_ += destination + QChar(u'\0');
}

void PathLists::addToPlayer(const QString& source) {
    // The source's first three characters, its "C:\", are dropped before DeviceDrive is put in
    // front.
    add(source, DeviceDrive + source.mid(DriveLength));
}
