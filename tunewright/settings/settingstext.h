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
    static constexpr qsizetype LineCount = 18;
    // No line is longer, so the file's first bytes hold all a reader takes.
    static constexpr qsizetype MaxLineBytes = 1024;
    static constexpr qsizetype MaxBytes = LineCount * (MaxLineBytes + 2);

    // The stored fields of the first 18 lines put into the record; false, with the record
    // unchanged, when the text holds fewer lines, a longer line or a value that does not convert.
    static bool read(QByteArrayView bytes, const platform::AnsiCodec& codec, SettingRecord& into);

    // The 18 lines of the record's stored fields, or the reason they cannot be written (a text
    // the code page lacks, a line too long to be read back).
    struct Written {
        QByteArray bytes;
        QString refusal;  // empty when the bytes are whole
    };
    static Written write(const SettingRecord& record, const platform::AnsiCodec& codec);
};
