#include "platform/drivemap.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace platform {

namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool isWindowsNameChar(char32_t c) {
    static constexpr std::u32string_view forbidden = U"\\/:*?\"<>|";
    return c >= 0x20 && forbidden.find(c) == std::u32string_view::npos;
}

bool isWindowsName(const QString& name) {
    const QList<uint> codes = name.toUcs4();
    return std::all_of(codes.begin(), codes.end(), [](uint c) { return isWindowsNameChar(c); });
}

// The length of the UTF-8 sequence at the start of bytes, or 0 when it is not valid UTF-8
// (truncated, overlong, a surrogate, beyond U+10FFFF).
int utf8SequenceLength(QByteArrayView bytes) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (int i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// The entries of a host folder as raw names; empty when it cannot be listed.
QList<QByteArray> hostEntries(const QString& folder) {
    QList<QByteArray> names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") {
            names.append(name);
        }
    }
    closedir(dir);
    return names;
}

enum class Match { Found, Missing, Ambiguous };

// Whether a host path names an entry (a dangling symbolic link included): one lstat.
bool entryExists(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// The host path with every symbolic link resolved; empty when some part is missing.
QString resolvedPath(const QString& path) {
    char resolved[PATH_MAX];
    if (realpath(QFile::encodeName(path).constData(), resolved) == nullptr) {
        return {};
    }
    return QFile::decodeName(resolved);
}

bool isFolder(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The host entry of folder that a Windows component names: the exact name first, then the only
// one that differs in case alone.
Match matchComponent(const QString& folder, const QString& component, QString& hostName) {
    if (entryExists(folder + u'/' + component)) {
        hostName = component;
        return Match::Found;
    }
    int candidates = 0;
    for (const QByteArray& raw : hostEntries(folder)) {
        const QString name = windowsName(raw);
        if (name.compare(component, Qt::CaseInsensitive) == 0 && isWindowsName(name)) {
            hostName = name;
            ++candidates;
        }
    }
    return candidates == 0 ? Match::Missing : (candidates == 1 ? Match::Found : Match::Ambiguous);
}

bool isInside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

// Matches the components one by one below root. Returns the host path (components that do not
// exist kept as written) and, in existing, the deepest part that exists; nothing when a
// component is ambiguous.
std::optional<QString> walkComponents(const QString& root, const QStringList& components,
                                      QString& existing) {
    existing = root;
    QString path = root;
    bool found = true;
    for (const QString& c : components) {
        QString hostName = c;
        if (found) {
            const Match match = matchComponent(path, c, hostName);
            if (match == Match::Ambiguous) {
                return std::nullopt;
            }
            found = match == Match::Found;
        }
        path += u'/' + hostName;
        if (found) {
            existing = path;
        }
    }
    return path;
}

}  // namespace

void DriveMap::map(QChar letter, const QString& hostFolder) {
    folders_.insert(letter.toUpper(), QDir::cleanPath(hostFolder));
}

QList<QChar> DriveMap::letters() const {
    return folders_.keys();
}

QString DriveMap::hostFolder(QChar letter) const {
    return folders_.value(letter.toUpper());
}

std::optional<QString> DriveMap::toHost(const QString& winPath) const {
    const char16_t letter = winPath.isEmpty() ? 0 : winPath[0].toUpper().unicode();
    if (winPath.size() < 3 || letter < u'A' || letter > u'Z' || winPath[1] != u':' ||
        !isSeparator(winPath[2])) {
        return std::nullopt;
    }
    const QString root = hostFolder(winPath[0]);
    const QString canonicalRoot = root.isEmpty() ? QString() : resolvedPath(root);
    if (canonicalRoot.isEmpty() || !isFolder(canonicalRoot)) {
        return std::nullopt;
    }

    QStringList components;
    for (const QString& c : QString(winPath.sliced(3)).replace(u'/', u'\\').split(u'\\')) {
        if (c == u"..") {
            if (!components.isEmpty()) {
                components.removeLast();
            }
        } else if (!c.isEmpty() && c != u".") {
            if (!isWindowsName(c)) {
                return std::nullopt;
            }
            components.append(c);
        }
    }

    // Most paths are written as they stand on the disk: one look-up settles them. Others are
    // matched component by component.
    QString existing = components.isEmpty() ? root : root + u'/' + components.join(u'/');
    std::optional<QString> path = existing;
    if (!entryExists(existing)) {
        path = walkComponents(root, components, existing);
        if (!path) {
            return std::nullopt;
        }
    }

    // A symbolic link must not lead out of the drive's folder.
    const QString resolved = resolvedPath(existing);
    if (resolved.isEmpty() || !isInside(resolved, canonicalRoot)) {
        return std::nullopt;
    }
    return QDir::cleanPath(*path);
}

std::optional<QString> DriveMap::toWindows(const QString& hostPath) const {
    const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(hostPath));
    QChar bestLetter;
    qsizetype bestLength = -1;
    QString relative;
    for (auto it = folders_.cbegin(); it != folders_.cend(); ++it) {
        for (const QString& folder : {it.value(), QFileInfo(it.value()).canonicalFilePath()}) {
            if (!folder.isEmpty() && isInside(path, folder) && folder.size() > bestLength) {
                bestLetter = it.key();
                bestLength = folder.size();
                relative = path.sliced(folder.size());
            }
        }
    }
    if (bestLength < 0) {
        return std::nullopt;
    }
    QStringList names;
    for (const QString& name : relative.split(u'/', Qt::SkipEmptyParts)) {
        names.append(windowsName(QFile::encodeName(name)));
    }
    return bestLetter + QStringLiteral(":\\") + names.join(u'\\');
}

QString windowsName(const QByteArray& hostName) {
    QString name;
    qsizetype i = 0;
    while (i < hostName.size()) {
        const int length = utf8SequenceLength(QByteArrayView(hostName).sliced(i));
        const QString character = QString::fromUtf8(hostName.sliced(i, std::max(length, 1)));
        const bool valid = length > 0 && isWindowsNameChar(character.toUcs4().value(0));
        name += valid ? character : QStringLiteral("?");
        i += std::max(length, 1);
    }
    return name;
}

}  // namespace platform
