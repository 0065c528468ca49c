#include <QHash>
#include <QRegularExpression>
#include <QString>

#include "tunewright/tags/frametext.h"
#include "tunewright/tags/frametranslation.h"
#include "tunewright/tags/id3v2header.h"

namespace {

using Frame = FrameWalker::Frame;

constexpr quint16 kGrouped = 0x0040;
constexpr quint16 kCompressed = 0x0008;
constexpr quint16 kEncrypted = 0x0004;
constexpr quint16 kUnsynchronised = 0x0002;
constexpr quint16 kDataLength = 0x0001;
constexpr quint16 kGrouped23 = 0x0020;

// The layouts of the frames whose strings follow the frame's encoding byte (see
// frametext::toUtf16). Text frames are "eT".
const char* layoutOf(const QByteArray& id) {
    static const QHash<QByteArray, const char*> layouts = {
        {"TXXX", "esT"},   {"WXXX", "esr"},   {"COMM", "e3sT"}, {"USLT", "e3sT"},
        {"APIC", "el1sr"}, {"GEOB", "elssr"}, {"USER", "e3T"},  {"IPLS", "eT"}};
    if (const auto found = layouts.constFind(id); found != layouts.constEnd()) {
        return *found;
    }
    return id.startsWith('T') ? "eT" : nullptr;
}

bool needsUtf16(const QByteArray& data) {
    return !data.isEmpty() && (data.at(0) == 2 || data.at(0) == 3);
}

// A text frame's body in the narrowest encoding that holds the text.
QByteArray textBody(const QString& text) {
    const QByteArray latin1 = text.toLatin1();
    if (QString::fromLatin1(latin1) == text) {
        return frametext::Latin1 + latin1;
    }
    return frametext::Utf16 + frametext::utf16(text, false);
}

// The values of a text frame; ID3v2.4 separates several by terminators, ID3v2.3 holds one.
QStringList textValues(const QByteArray& data) {
    return data.isEmpty() ? QStringList() : frametext::takeAll(data, 1, data.at(0));
}

// "2001-05-06T12:30" as TYER "2001", TDAT "0605" and TIME "1230". ID3v2.3 has no place for a
// month without its day, an hour without its minute, or seconds.
FrameTranslation recordingTime(const QByteArray& data) {
    const QStringList values = textValues(data);
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})(?:-(\d\d)(?:-(\d\d)(?:T(\d\d)(?::(\d\d)(?::(\d\d))?)?)?)?)?$)"));
    const QRegularExpressionMatch time = pattern.match(values.value(0));
    if (!time.hasMatch()) {
        const bool empty = values.value(0).isEmpty() && values.size() <= 1;
        return {{{"TYER", 0, textBody(values.value(0))}}, empty};
    }
    FrameTranslation result{{{"TYER", 0, textBody(time.captured(1))}}, values.size() <= 1};
    if (time.hasCaptured(3)) {
        result.frames.append({"TDAT", 0, textBody(time.captured(3) + time.captured(2))});
    }
    if (time.hasCaptured(5)) {
        result.frames.append({"TIME", 0, textBody(time.captured(4) + time.captured(5))});
    }
    result.lossless = result.lossless && time.hasCaptured(2) == time.hasCaptured(3) &&
                      time.hasCaptured(4) == time.hasCaptured(5) && !time.hasCaptured(6);
    return result;
}

FrameTranslation originalYear(const QByteArray& data) {
    const QStringList values = textValues(data);
    const QString year = values.value(0).left(4);
    return {{{"TORY", 0, textBody(year)}}, values.size() <= 1 && year == values.value(0)};
}

// A genre number alone, or "RX" or "CR", stands in brackets in ID3v2.3.
std::optional<QByteArray> bracketedGenre(const QByteArray& data) {
    static const QRegularExpression reference(QStringLiteral(R"(^(\d+|RX|CR)$)"));
    const QString genre = textValues(data).value(0);
    if (!reference.match(genre).hasMatch()) {
        return std::nullopt;
    }
    return textBody(u'(' + genre + u')');
}

FrameTranslation translated(const QByteArray& id, const QByteArray& data) {
    if (id == "TDRC") {
        return recordingTime(data);
    }
    if (id == "TDOR") {
        return originalYear(data);
    }
    if (Version24Only(id) || id == "LINK") {
        // ID3v2.3 has no such frame (its link names a frame by three letters): shown only.
        return {{{id, 0, data}}, false};
    }
    const QByteArray id23 = id == "TIPL" ? QByteArray("IPLS") : id;
    const bool textFrame = id23.startsWith('T') && id23 != "TXXX";
    const bool single = !textFrame || textValues(data).size() <= 1;
    if (id23 == "TCON") {
        if (const std::optional<QByteArray> genre = bracketedGenre(data)) {
            return {{{id23, 0, *genre}}, single};
        }
    }
    const char* layout = layoutOf(id23);
    const bool encoded = layout || id23 == "SYLT" || id23 == "OWNE" || id23 == "COMR";
    if (!encoded || !needsUtf16(data)) {
        return {{{id23, 0, data}}, single};
    }
    // Text in UTF-8 or big-endian UTF-16, which ID3v2.3 cannot hold, goes over to UTF-16.
    const std::optional<QByteArray> body = layout ? frametext::toUtf16(data, layout) : std::nullopt;
    return {{{id23, 0, body.value_or(data)}}, single && body.has_value()};
}

}  // namespace

bool Version24Only(QByteArrayView id) {
    static const QList<QByteArrayView> frames = {"ASPI", "EQU2", "RVA2", "SEEK", "SIGN",
                                                 "TDEN", "TDRL", "TDTG", "TMCL", "TMOO",
                                                 "TPRO", "TSOA", "TSOP", "TSOT", "TSST"};
    return frames.contains(id);
}

FrameTranslation TranslateFrame24(const Frame& frame, bool tagUnsynchronised) {
    if ((frame.flags & (kCompressed | kEncrypted)) != 0) {
        return {{}, false};
    }
    // Group, then data length, then the data, which alone is unsynchronised.
    QByteArray data = frame.body;
    const qsizetype extra =
        ((frame.flags & kGrouped) != 0 ? 1 : 0) + ((frame.flags & kDataLength) != 0 ? 4 : 0);
    if (data.size() < extra) {
        return {{}, false};
    }
    const QByteArray group = data.first((frame.flags & kGrouped) != 0 ? 1 : 0);
    data = data.sliced(extra);
    if ((frame.flags & kUnsynchronised) != 0 || tagUnsynchronised) {
        data = Id3v2Header::resynchronised(data);
    }
    FrameTranslation result = translated(frame.id, data);
    // Tag alter, file alter and read only sit one bit higher in ID3v2.3.
    const quint16 status = quint16((frame.flags & 0x7000) << 1);
    for (Frame& each : result.frames) {
        each.flags = status | (group.isEmpty() ? 0 : kGrouped23);
        each.body = group + each.body;
    }
    return result;
}
