#pragma once

#include <QByteArray>
#include <QString>

#include "platform/machine/ansicodec.h"

// One 512-byte record of the player's list file: the device path in 254 bytes, then the long
// file name in 258, each as bytes of the code page filled with zeros, without length or
// terminator. A text longer than its field is cut at a character boundary.
class DeviceListRecord {
public:
    static constexpr qsizetype PathWidth = 254;
    static constexpr qsizetype NameWidth = 258;
    static constexpr qsizetype Size = PathWidth + NameWidth;

    DeviceListRecord(const QString& devicePath, const QString& longName,
                     const platform::AnsiCodec& codec);

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};
