#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "platform/machine/ansicodec.h"
#include "tunewright/settings/settingrecord.h"

// The settings file's text: 18 lines in the ANSI code page, each a key text ending in "=" and a
// value, each ended by CR LF. Only a line's position gives its meaning.
class SettingsText {
public:
    // The stored fields of the first 18 lines put into the record; false, with the record
    // unchanged, when the text holds fewer lines or a value does not convert.
    static bool read(QByteArrayView bytes, const platform::AnsiCodec& codec, SettingRecord& into);

    // The 18 lines of the record's stored fields, or the reason they cannot be written.
    struct Written {
        QByteArray bytes;
        QString refusal;  // empty when the bytes are whole
    };
    static Written write(const SettingRecord& record, const platform::AnsiCodec& codec);
};
