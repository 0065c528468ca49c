#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

struct stat;

namespace platform {

// A host path in the two forms it is used in: as text (empty where only the bytes were asked
// for), and as the bytes the system takes.
struct HostPath {
    QString text;
    QByteArray encoded;
};

// Drive letters over host folders. The programs keep Windows paths ("E:\Music\a.mp3") as text;
// only here do they become host paths, when a file is touched.
class DriveMap {
public:
    void map(QChar letter, const QString& hostFolder);
    QList<QChar> letters() const;            // upper case, A to Z order
    QString hostFolder(QChar letter) const;  // empty when unmapped

    // The host path of a drive-letter path: components match case-insensitively (an exact
    // match first, then a unique case-insensitive one), "/" counts as "\", "." and ".." fold
    // without climbing above the root, and the result must stay inside the drive's folder.
    // Components that do not exist yet are kept as written (a file about to be created).
    // Relative, UNC and unmapped paths do not resolve.
    std::optional<QString> toHost(const QString& winPath) const;
    // The file opened read-only in the same walk that resolves its path, so nothing can be
    // swapped in between; -1 when the path does not resolve to a file that can be opened.
    // With status given, what the open file's fstat told goes there; with host, the bytes of
    // the host path it resolved to.
    int openRead(const QString& winPath, struct stat* status = nullptr,
                 QByteArray* host = nullptr) const;
    // The same, opened for reading and writing.
    int openReadWrite(const QString& winPath) const;
    // The folder at the path opened read-only in the walk that checks it, as the base of calls
    // that work on names inside it; -1 when the path does not resolve to a folder.
    int openFolder(const QString& winPath) const;
    // The drive-letter path of a host path inside a mapped drive's folder (the closest one when
    // folders nest), its names as windowsName lists them; nothing outside every drive.
    std::optional<QString> toWindows(const QString& hostPath) const;

private:
    // A drive's folder, with its bytes made once for the thousands of paths below it.
    struct Drive {
        QString folder;
        QByteArray encoded;
    };

    // Resolves the path to its host path, its text only when asked for; with opened given,
    // also opens it with the flags (-1 when it can't be).
    std::optional<HostPath> resolve(const QString& winPath, int flags, int* opened,
                                    bool withText) const;
    int openFile(const QString& winPath, int access, struct stat* status, QByteArray* host) const;

    QMap<QChar, Drive> drives_;
};

// The components of a drive-letter path below the drive's root, "." and ".." folded without
// climbing above the root; nothing when the path does not begin with a letter, a colon and a
// separator, or a component is no Windows name.
std::optional<QStringList> pathComponents(const QString& winPath);

// While one lives on a thread, the drives' folders stay open between its look-ups, so a command
// that looks up thousands of paths opens each folder once. Commands hold one only while they
// run: between commands no drive is kept busy.
class KeepDrivesOpen {
public:
    KeepDrivesOpen();
    ~KeepDrivesOpen();
    KeepDrivesOpen(const KeepDrivesOpen&) = delete;
    KeepDrivesOpen& operator=(const KeepDrivesOpen&) = delete;
};

// The Windows name under which a host file name is listed: characters that a Windows name
// cannot hold (\ / : * ? " < > |, control characters, bytes that are not UTF-8) become "?".
QString windowsName(const QByteArray& hostName);
// Whether the host name is printable ASCII that a Windows name holds as it stands, so that
// windowsName gives it back unchanged.
bool isPlainWindowsName(QByteArrayView hostName);

}  // namespace platform
