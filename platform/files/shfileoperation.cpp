/*
 * Checks the operation record and splits its NUL-separated path lists. It hands them to
 * FileTransfer for a copy or move, or to FileDeletion, and turns the run into the return value and
 * the aborted flag. A refusal is shown to the user before ERROR_INVALID_PARAMETER returns.
 */
#include "platform/files/shfileoperation.h"

#include <QStringList>

#include "platform/files/filedeletion.h"
#include "platform/files/filetransfer.h"
#include "platform/machine/drivemap.h"
#include "platform/prompts/prompts.h"

namespace platform {

namespace {

// Any flag outside this set makes the operation refused. A copy or move also needs
// FOF_MULTIDESTFILES, so each source pairs with the destination at its position.
constexpr quint16 kTakenFlags =
    FOF_MULTIDESTFILES | FOF_CONFIRMMOUSE | FOF_NOCONFIRMATION | FOF_ALLOWUNDO | FOF_NOCONFIRMMKDIR;

// The paths of a list, up to the empty one that ends it.
QStringList pathList(const QString& list) {
    QStringList paths;
    for (const QString& path : list.split(QChar(0))) {
        // For example, "a\0b\0\0" splits into "a", "b", "" and "", which gives [a, b]. The first
        // empty piece stops the loop, so anything after a double NUL is ignored.
        if (path.isEmpty()) {
            break;
        }
        paths.append(path);
    }
    return paths;
}

int refuse(const QString& text) {
    prompts().message(text, QStringLiteral("Files"), Prompts::Buttons::Ok, Prompts::Icon::Critical);
    return ERROR_INVALID_PARAMETER;
}

int finish(SHFILEOPSTRUCT& operation, const FileOperationRun& run) {
    operation.fAnyOperationsAborted = run.aborted() ? 1 : 0;
    return run.result();
}

}  // namespace

int SHFileOperation(SHFILEOPSTRUCT& operation) {
    // Cleared first, so that a refused or empty operation reports nothing aborted.
    operation.fAnyOperationsAborted = 0;
    const bool transfer = operation.wFunc == FO_COPY || operation.wFunc == FO_MOVE;
    if ((!transfer && operation.wFunc != FO_DELETE) || (operation.fFlags & ~kTakenFlags) != 0 ||
        (transfer && (operation.fFlags & FOF_MULTIDESTFILES) == 0)) {
        return refuse(QStringLiteral("This operation on files cannot be done here."));
    }
    const QStringList sources = pathList(operation.pFrom);
    const QStringList destinations = transfer ? pathList(operation.pTo) : QStringList();
    if (transfer && destinations.size() != sources.size()) {
        return refuse(
            QStringLiteral("%1 files and %2 destinations do not pair up: nothing was done.")
                .arg(sources.size())
                .arg(destinations.size()));
    }
    if (sources.isEmpty()) {
        return 0;
    }
    // Every path of the operation is looked up beneath its drive's folder opened once.
    const KeepDrivesOpen drivesOpen;
    if (transfer) {
        FileTransfer run(operation.wFunc == FO_MOVE, operation.fFlags);
        run.run(sources, destinations);
        return finish(operation, run);
    }
    FileDeletion run(operation.fFlags);
    run.run(sources);
    return finish(operation, run);
}

}  // namespace platform
