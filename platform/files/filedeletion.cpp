#include "platform/files/filedeletion.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/files/fileslot.h"
#include "platform/files/shfileopstruct.h"

namespace platform {

namespace {

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// Whether the trash in the user's data folder is there or can be made. Without it the trash is
// not tried at all: asked to, it files the file under the current folder and reports success.
QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool homeTrashThere() {
    const QString data = dataFolder();
    const QString trash = data + QStringLiteral("/Trash");
    QDir().mkpath(data);
    QDir().mkdir(trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFileInfo(trash).isDir();
}

// Whether the file lies on another file system than the user's trash: a removable volume, a
// mounted image. Such a volume has no trash of its own that its owner would look in, and one
// made there keeps the space taken and the file where a player still finds it.
bool awayFromTrash(const QString& path) {
    const std::optional<FileSlot> slot = FileSlot::at(path);
    const std::optional<struct stat> status = slot ? slot->status() : std::nullopt;
    struct stat data {};
    return status && ::stat(QFile::encodeName(dataFolder()).constData(), &data) == 0 &&
           status->st_dev != data.st_dev;
}

QString named(const QStringList& paths) {
    return paths.size() == 1 ? quoted(paths.first())
                             : QStringLiteral("these %1 files").arg(paths.size());
}

}  // namespace

FileDeletion::FileDeletion(quint16 flags)
    : FileOperationRun(QStringLiteral("Deleting Files"), flags) {}

void FileDeletion::run(const QStringList& paths) {
    QList<bool> trashed;
    QStringList toTrash;
    QStringList forGood;
    for (const QString& path : paths) {
        trashed.append(has(FOF_ALLOWUNDO) && !awayFromTrash(path));
        (trashed.last() ? toTrash : forGood).append(path);
    }
    if (!has(FOF_NOCONFIRMATION)) {
        const std::pair<const QStringList&, QString> questions[] = {
            {toTrash, QStringLiteral("Send %1 to the trash?")},
            {forGood, QStringLiteral("Are you sure you want to permanently delete %1?")}};
        for (const auto& [group, question] : questions) {
            if (!group.isEmpty() &&
                ask(question.arg(named(group)), Prompts::Buttons::YesNo) != Prompts::Button::Yes) {
                abort();
                return;
            }
        }
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        progress().beginFile(int(i + 1), int(paths.size()), paths.at(i), QString());
        if (!progress().advance(0, 1)) {
            abort();
            return;
        }
        if (!remove(paths.at(i), trashed.at(i))) {
            return;
        }
    }
}

bool FileDeletion::remove(const QString& path, bool toTrash) {
    const std::optional<FileSlot> slot = FileSlot::at(path);
    const std::optional<struct stat> status = slot ? slot->status() : std::nullopt;
    if (!status) {
        return fail(DE_INVALIDFILES,
                    QStringLiteral("Cannot delete %1: the file is not there.").arg(quoted(path)));
    }
    if (S_ISDIR(status->st_mode)) {
        return fail(DE_INVALIDFILES,
                    QStringLiteral("Cannot delete %1: it is a folder.").arg(quoted(path)));
    }
    if (toTrash) {
        const std::optional<QString> host = slot->hostPath();
        if (homeTrashThere() && host && QFile::moveToTrash(*host)) {
            return true;
        }
        const QString question =
            QStringLiteral("%1 cannot go to the trash.\n\nDelete it for good?").arg(quoted(path));
        if (ask(question, Prompts::Buttons::YesNo, Prompts::Icon::Exclamation) !=
            Prompts::Button::Yes) {
            abort();
            return false;
        }
    }
    return slot->remove() ||
           fail(DE_ACCESSDENIEDSRC,
                QStringLiteral("Cannot delete %1: %2").arg(quoted(path), qt_error_string(errno)));
}

}  // namespace platform
