/*
 * Swaps HOME and XDG_DATA_HOME for a temporary folder and its "data" subfolder while the object
 * lives, then restores both when it ends. XDG_DATA_HOME is unset again if it was unset before. The
 * trash readers look under <data>/Trash/files and <data>/Trash/info, the freedesktop trash layout.
 */
#include "tests/support/privatehome.h"

#include <QDir>
#include <QFile>
#include <QUrl>

PrivateHome::PrivateHome()
    : home_(qgetenv("HOME")),
      data_(qgetenv("XDG_DATA_HOME")),
      hadData_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
    // Made before it is exported, so code under test finds an existing data folder.
    QDir().mkpath(dataFolder());
    qputenv("HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder()));
}

PrivateHome::~PrivateHome() {
    qputenv("HOME", home_);
    if (hadData_) {
        qputenv("XDG_DATA_HOME", data_);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
}

QString PrivateHome::dataFolder() const {
    return dir_.filePath(QStringLiteral("data"));
}

// Creates an empty file named "blocker" and points the data folder at blocker/data. No folder can
// be made below a plain file, so every attempt to create the trash there fails.
void PrivateHome::breakDataFolder() {
    QFile blocker(dir_.filePath(QStringLiteral("blocker")));
    blocker.open(QIODevice::WriteOnly);
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName() + QStringLiteral("/data")));
}

QStringList PrivateHome::trashed() const {
    return QDir(dataFolder() + QStringLiteral("/Trash/files"))
        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray PrivateHome::trashedBytes(const QString& name) const {
    QFile file(dataFolder() + QStringLiteral("/Trash/files/") + name);
    // A missing file and an empty file both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PrivateHome::trashedFrom(const QString& name) const {
    QFile info(dataFolder() + QStringLiteral("/Trash/info/") + name + QStringLiteral(".trashinfo"));
    if (!info.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The .trashinfo value is percent-encoded; sliced(5) drops "Path=" before decoding. An info
    // file that is missing or has no Path= line gives an empty string.
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("Path=")) {
            return QUrl::fromPercentEncoding(line.sliced(5).trimmed());
        }
    }
    return {};
}
