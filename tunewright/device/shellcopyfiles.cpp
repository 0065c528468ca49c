/*
 * Runs the synchronisation's copy as one shell file operation over the PathLists, and reports
 * "Operation Failed" when the user stopped part of it. SyncCopyFlags chooses the operation's flags
 * from the kind and the replace mode.
 */
#include "tunewright/device/shellcopyfiles.h"

#include "tunewright/device/devicemessage.h"
#include "tunewright/device/mdlfilesystem.h"
#include "tunewright/device/syncoptions.h"

bool RunStoppedByUser(const PathLists& paths, quint32 function, quint16 flags) {
    platform::SHFILEOPSTRUCT operation;
    operation.wFunc = function;
    operation.pFrom = paths.sources();
    if (function != platform::FO_DELETE) {
        // A delete has no destinations, so pTo stays unset.
        operation.pTo = paths.destinations();
    }
    operation.fFlags = flags;
    // A nonzero result has already been shown to the user, so only a run that returned 0 with the
    // aborted flag set counts.
    return ShellFileOperation(operation) == 0 && operation.fAnyOperationsAborted != 0;
}

void ReportOperationFailed() {
    DeviceMessage(QStringLiteral("Operation Failed"));
}

void ShellCopyFiles(const PathLists& paths, quint16 flags) {
    if (RunStoppedByUser(paths, platform::FO_COPY, flags)) {
        ReportOperationFailed();
    }
}

quint16 SyncCopyFlags(int kind, int mode) {
    using namespace platform;
    if (mode == ByManual) {
        // FOF_MULTIDESTFILES makes each source go to its own destination in PathLists. The mode is
        // checked first, so By Manual gives these flags for every kind.
        return FOF_MULTIDESTFILES | FOF_CONFIRMMOUSE;
    }
    return kind == 3 ? FOF_MULTIDESTFILES | FOF_CONFIRMMOUSE | FOF_NOCONFIRMMKDIR
                     : FOF_MULTIDESTFILES | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR;
}
