#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace platform {

// One value of the registry: its type and its data as the registry holds them. Text is kept as
// UTF-8 with a final NUL (REG_MULTI_SZ: each string with its NUL, then one more), so a value
// the programs did not make goes back byte for byte.
struct RegValue {
    enum Type : quint32 {
        None = 0,
        Text = 1,        // REG_SZ
        ExpandText = 2,  // REG_EXPAND_SZ: holds %NAME% references, not expanded here
        Binary = 3,      // REG_BINARY
        Number = 4,      // REG_DWORD, little-endian
        MultiText = 7,   // REG_MULTI_SZ
    };

    quint32 type = None;
    QByteArray data;

    static RegValue fromText(const QString& text, Type type = Text);
    static RegValue fromTexts(const QStringList& texts);
    static RegValue fromNumber(quint32 number);
    static RegValue fromBinary(const QByteArray& bytes);

    bool isText() const { return type == Text || type == ExpandText; }
    // A text value less its final NUL; nothing for other types.
    std::optional<QString> text() const;
    // The strings of a REG_MULTI_SZ value; nothing for other types.
    std::optional<QStringList> texts() const;
    // The data read into a 32-bit number as into a 4-byte buffer (little-endian, zero-filled);
    // nothing when the data is longer.
    std::optional<quint32> number() const;
    // The bytes a program of the given ANSI code page receives: text recoded from UTF-8.
    QByteArray ansiData(int codePage) const;

    bool operator==(const RegValue&) const = default;
};

}  // namespace platform
