/*
 * Splits and joins drive-letter paths as plain text, taking whichever of slash or backslash comes
 * last as the separator.
 */
#include "platform/paths/winpath.h"

namespace platform::winpath {

namespace {

qsizetype lastSeparator(const QString& winPath) {
    return std::max(winPath.lastIndexOf(u'\\'), winPath.lastIndexOf(u'/'));
}

}  // namespace

QString folderPart(const QString& winPath) {
    const qsizetype cut = lastSeparator(winPath);
    // Below 2 means no separator after the drive, as in "E:a.mp3", where the index is -1.
    if (cut < 2) {
        return {};
    }
    // The root keeps its separator: "E:" would be the drive's current folder.
    return winPath.first(cut == 2 ? 3 : cut);
}

QString namePart(const QString& winPath) {
    // With no separator the index is -1, so the whole path is the name.
    return winPath.sliced(lastSeparator(winPath) + 1);
}

QString join(const QString& folder, const QString& tail) {
    qsizetype end = folder.size();
    while (end > 0 && folder[end - 1] == u'\\') {
        --end;
    }
    qsizetype start = 0;
    while (start < tail.size() && tail[start] == u'\\') {
        ++start;
    }
    return folder.left(end) + u'\\' + tail.mid(start);
}

}  // namespace platform::winpath
