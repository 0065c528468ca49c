#include "platform/machine/drivemap.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include "platform/machine/foldernames.h"

namespace platform {

namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

// The bytes that stand for themselves in a Windows name: ASCII from the space on, less the
// characters a name cannot hold. Every byte of every listed name is looked up here.
constexpr std::array<bool, 256> kPlainNameBytes = [] {
    std::array<bool, 256> plain{};
    for (unsigned char c = 0x20; c < 0x80; ++c) {
        plain[c] = true;
    }
    for (const unsigned char c : std::string_view("\\/:*?\"<>|")) {
        plain[c] = false;
    }
    return plain;
}();

bool isWindowsNameChar(char32_t c) {
    return c >= 0x80 || kPlainNameBytes[c];
}

bool isWindowsName(QStringView name) {
    // The characters a name cannot hold are ASCII: no unit of a surrogate pair is one of them.
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return isWindowsNameChar(c.unicode()); });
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

enum class Match { Found, Missing, Ambiguous };

// Whether a host path names an entry (a dangling symbolic link included).
bool entryExists(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0;
}

void keepOrClose(int fd, int* opened) {
    if (opened) {
        *opened = fd;
    } else {
        close(fd);
    }
}

bool isInside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

// A drive's folder, held open while one path is resolved below it.
int openFolder(const QByteArray& root) {
    return open(root.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The drive folders kept open while a KeepDrivesOpen lives, by host folder: a few, found by
// comparing their names faster than by hashing them.
struct HeldFolders {
    int holds = 0;
    QList<std::pair<QByteArray, int>> fds;
};

HeldFolders& heldFolders() {
    thread_local HeldFolders held;
    return held;
}

class DriveFolder {
public:
    explicit DriveFolder(const QByteArray& root) {
        HeldFolders& held = heldFolders();
        if (held.holds == 0) {
            fd_ = openFolder(root);
            owned_ = true;
            return;
        }
        const auto found = std::find_if(held.fds.cbegin(), held.fds.cend(),
                                        [&root](const auto& folder) { return folder.first == root; });
        if (found != held.fds.cend()) {
            fd_ = found->second;
            return;
        }
        fd_ = openFolder(root);
        if (fd_ >= 0) {
            held.fds.append({root, fd_});
        }
    }
    ~DriveFolder() {
        if (owned_ && fd_ >= 0) {
            close(fd_);
        }
    }
    DriveFolder(const DriveFolder&) = delete;
    DriveFolder& operator=(const DriveFolder&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    enum class Reach { Inside, Missing, Outside };
    // Follows the relative path (empty for the folder itself) with every symbolic link
    // resolved; when it stays inside and opened is given, the path is opened there with the
    // flags. A dangling link, and any link the kernel's walk refuses, counts as leading out.
    Reach reach(const char* relative, int flags = O_PATH, int* opened = nullptr) const {
        // The kernel walks the path in one call and refuses to leave the folder; it also
        // refuses absolute links, even those that point inside.
        open_how how{};
        how.flags = std::uint64_t(flags | O_CLOEXEC);
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        const char* name = *relative == 0 ? "." : relative;
        const int fd = int(syscall(SYS_openat2, fd_, name, &how, sizeof how));
        if (fd >= 0) {
            keepOrClose(fd, opened);
            return Reach::Inside;
        }
        // A refusal is final: a second look by path could meet a link swapped in meanwhile.
        return errno == ENOENT || errno == ENOTDIR ? Reach::Missing : Reach::Outside;
    }
    Reach reach(const QString& relative, int flags = O_PATH, int* opened = nullptr) const {
        return reach(QFile::encodeName(relative).constData(), flags, opened);
    }

private:
    int fd_ = -1;
    bool owned_ = false;
};

// Whether the path begins with a drive letter, a colon and a separator.
bool hasDriveRoot(const QString& winPath) {
    const char16_t letter = winPath.isEmpty() ? 0 : winPath[0].toUpper().unicode();
    return winPath.size() >= 3 && letter >= u'A' && letter <= u'Z' && winPath[1] == u':' &&
           isSeparator(winPath[2]);
}

// Whether a drive-letter path is written plainly: backslashes alone between names that are
// Windows names, none of them empty, "." or "..". Other paths pathComponents takes apart.
bool isPlainPath(const QString& winPath) {
    if (!hasDriveRoot(winPath) || winPath[2] != u'\\') {
        return false;
    }
    const QStringView relative = QStringView(winPath).sliced(3);
    qsizetype nameStart = 0;
    for (qsizetype i = 0; i <= relative.size(); ++i) {
        if (i < relative.size() && relative[i] != u'\\') {
            if (!isWindowsNameChar(relative[i].unicode())) {
                return false;
            }
            continue;
        }
        const QStringView name = relative.sliced(nameStart, i - nameStart);
        if ((name.isEmpty() && !relative.isEmpty()) || name == u"." || name == u"..") {
            return false;
        }
        nameStart = i + 1;
    }
    return true;
}

// The path below the drive's root as pathComponents folds it, its components joined by "/".
std::optional<QString> relativePath(const QString& winPath) {
    const std::optional<QStringList> components = pathComponents(winPath);
    if (!components) {
        return std::nullopt;
    }
    return components->join(u'/');
}

// The host path of names below a drive's folder, separator between them: the drive's folder
// is clean and so are the names, so the join alone needs care. Made in one piece, and turned
// into bytes once; without its text, the bytes are joined from the folder's bytes and the
// names', the names' ASCII characters written as they stand.
HostPath hostPath(const QString& root, const QByteArray& encodedRoot, QStringView relative,
                  QChar separator, bool withText) {
    if (relative.isEmpty()) {
        return {withText ? root : QString(), encodedRoot};
    }
    const bool slash = !root.endsWith(u'/');
    if (withText) {
        const qsizetype start = root.size() + (slash ? 1 : 0);
        QString text(start + relative.size(), Qt::Uninitialized);
        QChar* to = std::copy(root.begin(), root.end(), text.data());
        if (slash) {
            *to++ = u'/';
        }
        std::replace_copy(relative.begin(), relative.end(), to, separator, QChar(u'/'));
        return {text, QFile::encodeName(text)};
    }
    // One piece of the length the bytes have when the names are ASCII, as most are.
    const qsizetype start = encodedRoot.size() + (slash ? 1 : 0);
    QByteArray encoded(start + relative.size(), Qt::Uninitialized);
    char* to = std::copy(encodedRoot.begin(), encodedRoot.end(), encoded.data());
    if (slash) {
        *to++ = '/';
    }
    for (const QChar c : relative) {
        if (c.unicode() >= 0x80) {
            QString names = relative.toString();
            encoded.truncate(start);
            encoded += QFile::encodeName(names.replace(separator, u'/'));
            break;
        }
        *to++ = c == separator ? '/' : char(c.unicode());
    }
    return {QString(), encoded};
}

// The bytes of the names below a drive's folder in a host path that hostPath made of it: empty
// for the folder itself.
const char* namesBelow(const QString& root, const QByteArray& encodedRoot, const QByteArray& path) {
    const qsizetype start = encodedRoot.size() + (root.endsWith(u'/') ? 0 : 1);
    return path.constData() + std::min(start, path.size());
}

// The host entry of folder that a Windows component names: the exact name first, then the only
// one that differs in case alone.
Match matchComponent(const QString& folder, const QString& component, QString& hostName) {
    if (entryExists(folder + u'/' + component)) {
        hostName = component;
        return Match::Found;
    }
    int candidates = 0;
    for (const QByteArray& raw : FolderNames::candidates(folder, component)) {
        const QString name = windowsName(raw);
        if (name.compare(component, Qt::CaseInsensitive) == 0 && isWindowsName(name)) {
            hostName = name;
            ++candidates;
        }
    }
    return candidates == 0 ? Match::Missing : (candidates == 1 ? Match::Found : Match::Ambiguous);
}

// Matches the components one by one below root. Returns the path below root (components that
// do not exist kept as written) and, in existing, the deepest part of it that exists; nothing
// when a component is ambiguous.
std::optional<QStringList> walkComponents(const QString& root, const QStringList& components,
                                          QStringList& existing) {
    QStringList names;
    bool found = true;
    for (const QString& c : components) {
        QString hostName = c;
        if (found) {
            const Match match = matchComponent(
                names.isEmpty() ? root : root + u'/' + names.join(u'/'), c, hostName);
            if (match == Match::Ambiguous) {
                return std::nullopt;
            }
            found = match == Match::Found;
        }
        names.append(hostName);
        if (found) {
            existing = names;
        }
    }
    return names;
}

}  // namespace

void DriveMap::map(QChar letter, const QString& hostFolder) {
    const QString folder = QDir::cleanPath(hostFolder);
    drives_.insert(letter.toUpper(), {folder, QFile::encodeName(folder)});
}

QList<QChar> DriveMap::letters() const {
    return drives_.keys();
}

QString DriveMap::hostFolder(QChar letter) const {
    return drives_.value(letter.toUpper()).folder;
}

KeepDrivesOpen::KeepDrivesOpen() {
    ++heldFolders().holds;
}

KeepDrivesOpen::~KeepDrivesOpen() {
    HeldFolders& held = heldFolders();
    if (--held.holds == 0) {
        for (const auto& folder : std::as_const(held.fds)) {
            close(folder.second);
        }
        held.fds.clear();
    }
}

std::optional<QString> DriveMap::toHost(const QString& winPath) const {
    std::optional<HostPath> host = resolve(winPath, O_PATH, nullptr, true);
    if (!host) {
        return std::nullopt;
    }
    return std::move(host->text);
}

int DriveMap::openRead(const QString& winPath, struct stat* status, QByteArray* host) const {
    return openFile(winPath, O_RDONLY, status, host);
}

int DriveMap::openReadWrite(const QString& winPath) const {
    return openFile(winPath, O_RDWR, nullptr, nullptr);
}

int DriveMap::openFile(const QString& winPath, int access, struct stat* status,
                       QByteArray* host) const {
    int fd = -1;
    // Non-blocking, so a named pipe cannot hold the open up; it is refused below.
    std::optional<HostPath> resolved = resolve(winPath, access | O_NONBLOCK, &fd, false);
    struct stat opened {};
    if (fd >= 0 && fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        if (status) {
            *status = opened;
        }
        if (host) {
            *host = resolved ? std::move(resolved->encoded) : QByteArray();
        }
    } else if (fd >= 0) {
        close(fd);
        fd = -1;
    }
    return fd;
}

std::optional<HostPath> DriveMap::resolve(const QString& winPath, int flags, int* opened,
                                          bool withText) const {
    // A path written plainly goes to the kernel as it stands; others are folded first.
    const bool plain = isPlainPath(winPath);
    const std::optional<QString> folded = plain ? std::nullopt : relativePath(winPath);
    if (!plain && !folded) {
        return std::nullopt;
    }
    const auto drive = drives_.constFind(winPath[0].toUpper());
    if (drive == drives_.constEnd() || drive->folder.isEmpty()) {
        return std::nullopt;
    }
    const DriveFolder folder(drive->encoded);
    if (!folder.isOpen()) {
        return std::nullopt;
    }
    const QString& root = drive->folder;
    HostPath host =
        plain ? hostPath(root, drive->encoded, QStringView(winPath).sliced(3), u'\\', withText)
              : hostPath(root, drive->encoded, *folded, u'/', withText);

    // Most paths are written as they stand on the disk: one look-up settles them. Others are
    // matched component by component, and the part of them that exists must stay inside.
    switch (folder.reach(namesBelow(root, drive->encoded, host.encoded), flags, opened)) {
        case DriveFolder::Reach::Inside:
            return host;
        case DriveFolder::Reach::Outside:
            return std::nullopt;
        case DriveFolder::Reach::Missing:
            break;
    }
    QStringList existing;
    const QStringList components = plain ? winPath.sliced(3).split(u'\\', Qt::SkipEmptyParts)
                                         : folded->split(u'/', Qt::SkipEmptyParts);
    const std::optional<QStringList> names = walkComponents(root, components, existing);
    if (!names || folder.reach(existing.join(u'/')) != DriveFolder::Reach::Inside) {
        return std::nullopt;
    }
    if (opened && existing == *names) {
        folder.reach(names->join(u'/'), flags, opened);
    }
    return hostPath(root, drive->encoded, names->join(u'/'), u'/', withText);
}

int DriveMap::openFolder(const QString& winPath) const {
    int fd = -1;
    resolve(winPath, O_RDONLY | O_DIRECTORY, &fd, false);
    return fd;
}

std::optional<QStringList> pathComponents(const QString& winPath) {
    if (!hasDriveRoot(winPath)) {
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
    return components;
}

std::optional<QString> DriveMap::toWindows(const QString& hostPath) const {
    const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(hostPath));
    QChar bestLetter;
    qsizetype bestLength = -1;
    QString relative;
    for (auto it = drives_.cbegin(); it != drives_.cend(); ++it) {
        const QString& mapped = it->folder;
        for (const QString& folder : {mapped, QFileInfo(mapped).canonicalFilePath()}) {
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
    if (isPlainWindowsName(hostName)) {
        return QString::fromLatin1(hostName);
    }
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

bool isPlainWindowsName(QByteArrayView hostName) {
    return std::all_of(hostName.begin(), hostName.end(),
                       [](char c) { return kPlainNameBytes[static_cast<unsigned char>(c)]; });
}

}  // namespace platform
