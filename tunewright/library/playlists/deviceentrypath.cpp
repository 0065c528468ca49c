#include "tunewright/library/playlists/deviceentrypath.h"

#include <QList>

namespace {

constexpr qsizetype NameWidth = 9;
constexpr qsizetype ExtensionWidth = 4;

// The text followed by as many blanks as its bytes fall short of the width.
QString filled(const QString& text, qsizetype width, const platform::AnsiCodec& codec) {
    const qsizetype bytes = codec.encode(text).size();
    return text + QString(std::max<qsizetype>(width - bytes, 0), u' ');
}

QString filledComponent(const QString& component, const platform::AnsiCodec& codec) {
    const qsizetype dot = component.indexOf(u'.');
    if (dot < 0) {
        return filled(component, NameWidth, codec);
    }
    return filled(component.left(dot), NameWidth, codec) +
           filled(component.sliced(dot), ExtensionWidth, codec);
}

// Upper case as the system makes it: each character to its one capital, and only where the code
// page holds that capital ("µ" and "ß" stay).
QString upperCase(const QString& text, const platform::AnsiCodec& codec) {
    QString upper;
    upper.reserve(text.size());
    for (const uint code : text.toUcs4()) {
        const char32_t character = code;
        const char32_t capital = QChar::toUpper(character);
        // Every page holds the ASCII capitals.
        const bool held = capital != character &&
                          (capital < 0x80 || codec.encodeExactly(QString::fromUcs4(&capital, 1)));
        upper += QString::fromUcs4(held ? &capital : &character, 1);
    }
    return upper;
}

}  // namespace

QString MakeDeviceEntryPath(const QString& shortPath, const platform::AnsiCodec& codec) {
    QString text = upperCase(shortPath, codec);
    const qsizetype drive = text.indexOf(QLatin1String(":\\"));
    if (drive >= 0) {
        text = text.sliced(drive + 1);
    }
    QString result;
    for (qsizetype k = text.count(u'\\'); k > 0; --k) {
        // A component runs to the next backslash after its first character.
        const qsizetype next = text.indexOf(u'\\', 1);
        const qsizetype length = next < 0 ? text.size() : next;
        result += filledComponent(text.left(length), codec);
        text.remove(0, length);
    }
    return result;
}
