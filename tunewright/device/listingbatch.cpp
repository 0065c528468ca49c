/*
 * Builds the listing batch and reads it back. pcLines and playerLines give the ListingLines for
 * the PC's drives and for the player. bytes joins their text with CR LF in the system ANSI code
 * page, and parse turns such bytes back into lines. parse refuses the whole file when any line
 * fails ListingLine::parse.
 */
#include "tunewright/device/listingbatch.h"

#include "platform/machine/ansicodec.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/syncworkfiles.h"

QList<ListingLine> ListingBatch::pcLines(const DriveTable& drives, const QString& deviceDrive,
                                         const QString& programFolder) {
    QList<ListingLine> lines;
    const QString listFile = SyncWorkFiles::path(programFolder, SyncWorkFiles::PcList);
    // Only table entries from FirstFilled to Last are looked at.
    for (int index = DriveTable::FirstFilled; index <= DriveTable::Last; ++index) {
        const DriveInfo& drive = drives[index];
        // The player's own files would otherwise meet themselves in the PC's list.
        if (drive.Root.isEmpty() || drive.DeviceMark == UsbDiskMark ||
            drive.Root.compare(deviceDrive, Qt::CaseInsensitive) == 0) {
            continue;
        }
        lines.append(ListingLine(drive.Root.front(), listFile));
    }
    return lines;
}

QList<ListingLine> ListingBatch::playerLines(const QString& deviceDrive,
                                             const QString& programFolder) {
    // An empty drive is treated like DeviceNotFound, since front() needs a character.
    if (deviceDrive.isEmpty() || deviceDrive == DeviceNotFound) {
        return {};
    }
    return {ListingLine(deviceDrive.front(),
                        SyncWorkFiles::path(programFolder, SyncWorkFiles::PlayerListWritten))};
}

QByteArray ListingBatch::bytes(const QList<ListingLine>& lines) {
    QString text;
    for (const ListingLine& line : lines) {
        // Every line ends with CR LF, the last one too.
        text += line.text() + QStringLiteral("\r\n");
    }
    return platform::AnsiCodec::system().encode(text);
}

std::optional<QList<ListingLine>> ListingBatch::parse(const QByteArray& bytes,
                                                      const QString& programFolder) {
    QStringList texts = platform::AnsiCodec::system().decode(bytes).split(QStringLiteral("\r\n"));
    // split leaves an empty last entry after a final CR LF. Empty bytes decode to a single empty
    // entry, so dropping it gives no line for an empty file.
    if (texts.last().isEmpty()) {
        texts.removeLast();
    }
    QList<ListingLine> lines;
    for (const QString& text : texts) {
        std::optional<ListingLine> line = ListingLine::parse(text, programFolder);
        if (!line) {
            // Only CR LF separates lines, so a line ending in a bare LF keeps that LF and fails
            // the line's form, which refuses the file.
            return std::nullopt;
        }
        lines.append(*line);
    }
    return lines;
}
