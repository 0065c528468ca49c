/*
 * Builds a record from two zero-filled fields, the device path then the long name, each encoded to
 * fit its width.
 */
#include "tunewright/library/playlists/devicelistrecord.h"

namespace {

QByteArray field(const QString& text, qsizetype width, const platform::AnsiCodec& codec) {
    QByteArray bytes = codec.encodeFitting(text, width);
    // The field is padded with zeros up to its width. For example, 10 encoded bytes in the path
    // field get 244 zeros.
    return bytes + QByteArray(width - bytes.size(), '\0');
}

}  // namespace

DeviceListRecord::DeviceListRecord(const QString& devicePath, const QString& longName,
                                   const platform::AnsiCodec& codec)
    : bytes_(field(devicePath, PathWidth, codec) + field(longName, NameWidth, codec)) {}
