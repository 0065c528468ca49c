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
bool homeTrashThere() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString trash = data + QStringLiteral("/Trash");
    QDir().mkpath(data);
    QDir().mkdir(trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFileInfo(trash).isDir();
}

}  // namespace

FileDeletion::FileDeletion(quint16 flags)
    : FileOperationRun(QStringLiteral("Deleting Files"), flags) {}

void FileDeletion::run(const QStringList& paths) {
    if (!has(FOF_NOCONFIRMATION)) {
        const QString what = paths.size() == 1 ? quoted(paths.first())
                                               : QStringLiteral("these %1 files").arg(paths.size());
        const QString question = has(FOF_ALLOWUNDO)
                                     ? QStringLiteral("Send %1 to the trash?").arg(what)
                                     : QStringLiteral("Delete %1 for good?").arg(what);
        if (ask(question, Prompts::Buttons::YesNo) != Prompts::Button::Yes) {
            abort();
            return;
        }
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        progress().beginFile(int(i + 1), int(paths.size()), paths.at(i), QString());
        if (!progress().advance(0, 1)) {
            abort();
            return;
        }
        if (!remove(paths.at(i))) {
            return;
        }
    }
}

bool FileDeletion::remove(const QString& path) {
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
    if (has(FOF_ALLOWUNDO)) {
        if (homeTrashThere() && QFile::moveToTrash(slot->hostPath())) {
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
