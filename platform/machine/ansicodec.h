#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// Text to and from a Windows "ANSI" code page (1252, 932, 936, 950 and the other ones that have
// a name). An unknown code page works as 1252. Characters the page lacks are written as "?".
class AnsiCodec {
public:
    explicit AnsiCodec(int codePage);
    // The codec of the current machine's ANSI code page.
    static AnsiCodec system();

    int codePage() const { return codePage_; }
    QString decode(QByteArrayView bytes) const;
    QByteArray encode(QStringView text) const;
    // The bytes of the text; nothing when the page lacks one of its characters.
    std::optional<QByteArray> encodeExactly(QStringView text) const;
    // The longest run of whole characters of the text whose bytes fit in width bytes: a
    // double-byte character that would not fit whole is left out with the rest.
    QByteArray encodeFitting(QStringView text, qsizetype width) const;

private:
    int codePage_;
    QByteArray name_;  // of the converter
    bool asciiAsIs_;   // bytes below 0x80 read as ASCII
};

}  // namespace platform
