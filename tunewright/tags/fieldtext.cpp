/*
 * Moves text between library fields and QString. Reading goes by the field's encoding: UTF-16
 * units are byte-swapped one by one, UTF-8 is decoded as such, and anything else goes through the
 * system ANSI codec. Writing a description or text field rewrites both of the frame's texts under
 * one encoding, which is UTF-16 when either text does not survive the ANSI codec and the frame has
 * an encoding field, and single-byte otherwise. Every other field is written as ANSI bytes.
 */
#include "tunewright/tags/fieldtext.h"

#include <id3/field.h>
#include <id3/id3lib_frame.h>

#include <QList>
#include <QPair>
#include <vector>

#include "platform/machine/ansicodec.h"

namespace {

// The library holds UTF-16 units byte-swapped in memory.
unicode_t swapped(unicode_t unit) {
    // For example, 0x4100 becomes 0x0041, which is 'A'.
    return unicode_t((unit >> 8) | (unit << 8));
}

QString unicodeText(const ID3_Field& field) {
    const unicode_t* raw = field.GetRawUnicodeText();
    if (!raw) {
        return {};
    }
    // The raw text need not be terminated: its size bounds it.
    const size_t units = field.Size() / sizeof(unicode_t);
    QString text;
    text.reserve(qsizetype(units));
    // The copy stops at the first zero unit or at the size limit, whichever comes first.
    for (size_t i = 0; i < units && raw[i] != 0; ++i) {
        text.append(QChar(swapped(raw[i])));
    }
    return text;
}

QByteArray singleByteText(const ID3_Field& field) {
    const char* raw = field.GetRawText();
    // The length stops at a NUL or at Size bytes.
    return raw ? QByteArray(raw, qstrnlen(raw, uint(field.Size()))) : QByteArray();
}

bool ansiHolds(const platform::AnsiCodec& codec, const QString& text) {
    // A character the codec cannot hold comes back changed, so the text counts as needing Unicode.
    return codec.decode(codec.encode(text)) == text;
}

void setText(ID3_Field& field, ID3_TextEnc encoding, const platform::AnsiCodec& codec,
             const QString& text) {
    field.SetEncoding(encoding);
    if (encoding == ID3TE_UTF16) {
        std::vector<unicode_t> units;
        units.reserve(size_t(text.size()) + 1);
        for (QChar c : text) {
            units.push_back(swapped(c.unicode()));
        }
        // Set takes no length, so the units end with a zero.
        units.push_back(0);
        field.Set(units.data());
    } else {
        field.Set(codec.encode(text).constData());
    }
}

}  // namespace

QString ReadFieldText(const ID3_Field& field) {
    switch (field.GetEncoding()) {
        case ID3TE_UTF16:
        case ID3TE_UTF16BE:
            return unicodeText(field);
        case ID3TE_UTF8:
            return QString::fromUtf8(singleByteText(field));
        default:
            return platform::AnsiCodec::system().decode(singleByteText(field));
    }
}

void WriteFieldText(ID3_Frame& frame, ID3_FieldID id, const QString& text) {
    const platform::AnsiCodec codec = platform::AnsiCodec::system();
    ID3_Field* target = frame.GetField(id);
    if (!target) {
        return;
    }
    // Languages, URLs and the like are plain bytes whatever the frame's encoding.
    if (id != ID3FN_DESCRIPTION && id != ID3FN_TEXT) {
        target->Set(codec.encode(text).constData());
        return;
    }
    // The frame's texts as they will be, the new one in its place.
    QList<QPair<ID3_Field*, QString>> texts;
    bool unicode = false;
    for (ID3_FieldID each : {ID3FN_DESCRIPTION, ID3FN_TEXT}) {
        ID3_Field* field = frame.GetField(each);
        if (field) {
            const QString value = each == id ? text : ReadFieldText(*field);
            // One text outside ANSI is enough to move both texts to UTF-16.
            unicode = unicode || !ansiHolds(codec, value);
            texts.append({field, value});
        }
    }
    // A frame without an encoding field has single-byte text only.
    ID3_Field* textEncoding = frame.GetField(ID3FN_TEXTENC);
    // Without an encoding field the text stays single-byte, even when characters are lost.
    const ID3_TextEnc encoding = unicode && textEncoding ? ID3TE_UTF16 : ID3TE_ISO8859_1;
    if (textEncoding) {
        textEncoding->Set(uint32(encoding));
    }
    // Both texts are written again so that they match the encoding just set.
    for (const auto& [field, value] : texts) {
        setText(*field, encoding, codec, value);
    }
}
