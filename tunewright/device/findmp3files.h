#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "tunewright/device/listingwait.h"

// Rebuild the list files of the program's folder (made when missing): "findmp3.bat" is written
// with the drives' listing lines, the old list is deleted and twcmd (beside the program) runs the
// batch. Nothing when the list was made; else a short message that names what failed (a batch or list that
// could not be written or deleted, a listing that could not start or ended with an error, a
// list it left missing), and the caller copies nothing.
// A PC drive the listing cannot read is left out of the PC's list, and the rest listed.
std::optional<QString> FindPcMp3Files(ListingWait& wait);
std::optional<QString> FindUsbMp3Files(ListingWait& wait);

// The PC's drives ("D:\") the last listing of them could not read, in drive order.
QStringList UnreadPcDrives();
