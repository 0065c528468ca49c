#include "platform/winpath.h"

namespace platform::winpath {

namespace {

qsizetype lastSeparator(const QString& winPath) {
    return std::max(winPath.lastIndexOf(u'\\'), winPath.lastIndexOf(u'/'));
}

}  // namespace

QString folderPart(const QString& winPath) {
    const qsizetype cut = lastSeparator(winPath);
    if (cut < 2) {
        return {};
    }
    // The root keeps its separator: "E:" would be the drive's current folder.
    return winPath.first(cut == 2 ? 3 : cut);
}

QString namePart(const QString& winPath) {
    return winPath.sliced(lastSeparator(winPath) + 1);
}

}  // namespace platform::winpath
