#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "tunewright/device/drivetable.h"
#include "tunewright/device/listingline.h"

// The batch file "findmp3.bat": one listing line a drive, in the machine's ANSI code page, each
// line ended by CR LF.
class ListingBatch {
public:
    // A line for each drive of the table from C: to Z: that has a root and is not the player's,
    // neither marked nor at the player's root, into "sPCFiles.txt" of the folder.
    static QList<ListingLine> pcLines(const DriveTable& drives, const QString& deviceDrive,
                                      const QString& programFolder);
    // The one line of the player's root into "sUsbFiles.txt"; none while the player is not
    // found.
    static QList<ListingLine> playerLines(const QString& deviceDrive,
                                          const QString& programFolder);

    static QByteArray bytes(const QList<ListingLine>& lines);
    // Every line of the batch, or nothing when a single one has another form. A last line
    // without line end counts; an empty file holds no line.
    static std::optional<QList<ListingLine>> parse(const QByteArray& bytes,
                                                   const QString& programFolder);
};
