/*
 * Reads the host's mounts from /proc/self/mountinfo and udev's /dev/disk/by-uuid and by-label
 * links, and works out the serial and label a folder's volume shows. system() parses mountinfo,
 * replaces each /dev source with its canonical node, and keys both link maps by canonical node
 * too, so a mount's device finds its UUID and label. volumeAt and volumeHolding pick a mount, then
 * turn its device's UUID into a serial through serialFromUuid. volumeHolding falls back on the
 * kernel's statfs id when the UUID yields no serial.
 */
#include "platform/machine/mounttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>

#include <sys/vfs.h>

namespace platform {

namespace {

// Undoes the escapes of mountinfo ("\040", octal) and of udev's link names ("\x20", hex).
QByteArray unescape(QByteArrayView text, QByteArrayView prefix, int digits, int base) {
    // One escape is the prefix plus a fixed count of digits. For mountinfo, "a\040b" at i=1 sees
    // "\040"; "040" in base 8 is 32, so a space is appended and i moves by 4.
    const qsizetype width = prefix.size() + digits;
    QByteArray out;
    qsizetype i = 0;
    while (i < text.size()) {
        // Near the end of the text the window is shorter than an escape, so the size check below
        // rejects it and the bytes are copied as they are.
        const QByteArrayView code = text.sliced(i).first(std::min(width, text.size() - i));
        bool ok = false;
        const int value = code.size() == width && code.startsWith(prefix)
                              ? code.sliced(prefix.size()).toInt(&ok, base)
                              : 0;
        // A backslash whose digits do not parse, such as "\04x", is copied alone, and scanning
        // goes on from the next byte.
        out += ok ? char(value) : text[i];
        i += ok ? width : 1;
    }
    return out;
}

QString unescapeMountField(QByteArrayView field) {
    // mountinfo escapes space, tab, newline and backslash as three octal digits; decodeName turns
    // the local 8-bit bytes into a QString.
    return QFile::decodeName(unescape(field, "\\", 3, 8));
}

// The names in a /dev/disk folder, each with the device its link points to.
QMap<QString, QString> namesByDevice(const QString& folder) {
    QMap<QString, QString> names;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // The link is resolved to the node it points at; a dangling link resolves to empty and is
        // skipped.
        const QString device = QFileInfo(dir.filePath(name)).canonicalFilePath();
        if (!device.isEmpty()) {
            // Keyed by device, so when two names point at one node, the later name in the listing
            // replaces the earlier.
            names.insert(device, name);
        }
    }
    return names;
}

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
}

// NTFS by its mount's type; a file system in user space is NTFS when its UUID has the NTFS form
// of 16 hex digits.
bool isNtfs(QStringView uuid, QStringView fsType) {
    // Compiled once and shared by every call.
    static const QRegularExpression ntfsUuid(QStringLiteral("^[0-9A-Fa-f]{16}$"));
    const bool ntfsForm = ntfsUuid.match(uuid.toString()).hasMatch();
    // The type alone does not decide: fuseblk also carries other file systems, so the UUID must
    // have the 16-digit form as well.
    return ntfsForm && (fsType == u"ntfs" || fsType == u"ntfs3" || fsType == u"fuseblk");
}

// The kernel's 64-bit id of the file system, folded to 32 bits; 0 when it cannot be read.
quint32 fileSystemId(const QString& folder) {
    struct statfs st {};
    if (::statfs(QFile::encodeName(folder).constData(), &st) != 0) {
        return 0;
    }
    // f_fsid is copied as two 32-bit halves rather than read through its member names; the assert
    // stops the build if it is not 8 bytes. Halves 0x1234 and 0x00FF fold to 0x12CB.
    quint32 halves[2] = {};
    static_assert(sizeof(halves) == sizeof(st.f_fsid));
    std::memcpy(halves, &st.f_fsid, sizeof(halves));
    return halves[0] ^ halves[1];
}

bool isUnder(const QString& path, const QString& folder) {
    // Adding the slash keeps "/media2" from counting as under "/media". For the folder "/" the
    // test becomes "//" and fails, so callers handle the root themselves.
    return path == folder || path.startsWith(folder + u'/');
}

}  // namespace

QList<MountTable::Mount> MountTable::parseMountInfo(const QByteArray& text) {
    QList<Mount> mounts;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Optional fields start at field 6 and end at a lone "-", followed by the type and the
        // source. A line without them, such as the empty last line, is skipped.
        const qsizetype dash = fields.indexOf("-", 6);
        if (dash < 0 || dash + 2 >= fields.size()) {
            continue;
        }
        // Root and mount point are fields 3 and 4. The type is taken without unescaping, and the
        // source after the dash becomes the device.
        mounts.append({unescapeMountField(fields[3]), unescapeMountField(fields[4]),
                       QString::fromUtf8(fields[dash + 1]), unescapeMountField(fields[dash + 2])});
    }
    return mounts;
}

QString MountTable::labelFromLinkName(const QString& name) {
    // Two hex digits follow "\x": "MY\x20DISK" becomes "MY DISK".
    return QString::fromUtf8(unescape(QFile::encodeName(name), "\\x", 2, 16));
}

quint32 MountTable::serialFromUuid(QStringView uuid, QStringView fsType) {
    if (isNtfs(uuid, fsType)) {
        // The last 8 of the 16 digits: "0123456789ABCDEF" gives 0x89ABCDEF.
        return uuid.sliced(8).toUInt(nullptr, 16);
    }
    // Dashes are skipped and the first 8 hex digits kept: "ABCD-1234" gives 0xABCD1234. A non-hex
    // character before 8 digits, or an empty UUID, ends with fewer digits and the serial is 0.
    QString digits;
    for (QChar c : uuid) {
        if (c == u'-') {
            continue;
        }
        if (!isHexDigit(c) || digits.size() == 8) {
            break;
        }
        digits += c;
    }
    return digits.size() == 8 ? digits.toUInt(nullptr, 16) : 0;
}

MountTable::MountTable(QList<Mount> mounts, QMap<QString, QString> uuids,
                       QMap<QString, QString> labels)
    : mounts_(std::move(mounts)), uuids_(std::move(uuids)), labels_(std::move(labels)) {}

MountTable MountTable::system() {
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    QList<Mount> mounts;
    // An unreadable mountinfo gives no mounts; the link maps are still read.
    if (file.open(QIODevice::ReadOnly)) {
        mounts = parseMountInfo(file.readAll());
    }
    // udev's links point at the device's own node; the mount may name it by another link.
    for (Mount& m : mounts) {
        // Only /dev sources are resolved. Others, such as "tmpfs" or a network share, are kept as
        // written, because resolving them as paths would be meaningless.
        const QString device = QFileInfo(m.device).canonicalFilePath();
        if (m.device.startsWith(u"/dev/") && !device.isEmpty()) {
            m.device = device;
        }
    }
    QMap<QString, QString> labels = namesByDevice(QStringLiteral("/dev/disk/by-label"));
    // Only labels are decoded; UUID link names are kept as they are.
    for (QString& label : labels) {
        label = labelFromLinkName(label);
    }
    return MountTable(std::move(mounts), namesByDevice(QStringLiteral("/dev/disk/by-uuid")),
                      std::move(labels));
}

QStringList MountTable::removableMountPoints() const {
    static const QStringList roots = {QStringLiteral("/media"), QStringLiteral("/run/media"),
                                      QStringLiteral("/mnt")};
    QStringList points;
    for (const Mount& m : mounts_) {
        const bool removable = std::any_of(roots.begin(), roots.end(), [&](const QString& root) {
            return isUnder(m.mountPoint, root);
        });
        // One point can be mounted several times; it is listed once, at its first mount.
        if (removable && !points.contains(m.mountPoint)) {
            points.append(m.mountPoint);
        }
    }
    return points;
}

std::optional<VolumeInfo> MountTable::volumeAt(const QString& folder) const {
    const QString point = QDir::cleanPath(folder);
    // A later mount on the same point hides the earlier ones.
    for (auto m = mounts_.crbegin(); m != mounts_.crend(); ++m) {
        if (m->mountPoint == point) {
            // A bind mount of a subfolder is not a volume's root. It gives nothing even when an
            // earlier mount on that point was a whole volume.
            if (m->root != u"/") {
                return std::nullopt;
            }
            // A device with no UUID gets serial 0; one with no label gets an empty label.
            return VolumeInfo{serialFromUuid(uuids_.value(m->device), m->fsType),
                              labels_.value(m->device)};
        }
    }
    return std::nullopt;
}

VolumeInfo MountTable::volumeHolding(const QString& folder) const {
    const QString path = QDir::cleanPath(folder);
    const Mount* holder = nullptr;
    for (const Mount& m : mounts_) {
        // The deepest mount point holds it; of several on one point, the latest.
        if ((isUnder(path, m.mountPoint) || m.mountPoint == u"/") &&
            (holder == nullptr || m.mountPoint.size() >= holder->mountPoint.size())) {
            holder = &m;
        }
    }
    const QString uuid = holder != nullptr ? uuids_.value(holder->device) : QString();
    // Both a missing UUID and a UUID without 8 hex digits give 0 here, so the statfs id is used;
    // that id is 0 too when statfs fails.
    const quint32 serial = uuid.isEmpty() ? 0 : serialFromUuid(uuid, holder->fsType);
    return {serial != 0 ? serial : fileSystemId(path),
            holder != nullptr ? labels_.value(holder->device) : QString()};
}

}  // namespace platform
