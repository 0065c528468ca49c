#include "tunewright/library/playlists/deviceentrypath.h"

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

}  // namespace

QString MakeDeviceEntryPath(const QString& shortPath, const platform::AnsiCodec& codec) {
    QString text = shortPath.toUpper();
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
