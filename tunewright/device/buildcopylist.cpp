#include "tunewright/device/buildcopylist.h"

#include "platform/winfiles.h"
#include "tunewright/device/getfilewritetime.h"
#include "tunewright/device/rebasepathlist.h"
#include "tunewright/device/syncoptions.h"

namespace {

bool newerThanCounterpart(const QString& file, const QString& counterpart) {
    // The size look-up finds hidden and system files too.
    return !platform::files::size(counterpart) ||
           WrittenLater(GetFileWriteTime(file), GetFileWriteTime(counterpart));
}

}  // namespace

QStringList BuildCopyList(const QStringList& files, const QString& source, const QString& other,
                          int mode) {
    QStringList chosen;
    if (mode != AllFile && mode != ByDate && mode != ByManual) {
        return chosen;
    }
    for (const QString& file : files) {
        if (file.contains(u'?') || !platform::files::openRead(file)) {
            continue;
        }
        if (mode != ByDate || newerThanCounterpart(file, RebasePath(file, source, other))) {
            chosen.append(file);
        }
    }
    return chosen;
}
