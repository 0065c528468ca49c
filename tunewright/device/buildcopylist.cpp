/*
 * Picks which walked files to copy from source to other. The choice follows the mode: By Date
 * compares each file with its counterpart's write time, and the other accepted modes take every
 * openable file.
 */
#include "tunewright/device/buildcopylist.h"

#include "platform/files/winfiles.h"
#include "tunewright/device/getfilewritetime.h"
#include "tunewright/device/rebasepathlist.h"
#include "tunewright/device/syncoptions.h"

namespace {

// True when the size look-up finds no counterpart, or when the file was written later than the
// counterpart.
bool newerThanCounterpart(const QDateTime& written, const QString& counterpart) {
    // The size look-up finds hidden and system files too.
    return !platform::files::size(counterpart) ||
           WrittenLater(written, GetFileWriteTime(counterpart));
}

}  // namespace

QStringList BuildCopyList(const QStringList& files, const QString& source, const QString& other,
                          int mode) {
    QStringList chosen;
    // An unknown mode returns the empty list before any file is touched.
    if (mode != AllFile && mode != ByDate && mode != ByManual) {
        return chosen;
    }
    for (const QString& file : files) {
        if (file.contains(u'?')) {
            continue;
        }
        const std::optional<QDateTime> written = OpenableFileWriteTime(file);
        // The write time is read in every mode, so a file that cannot be opened is dropped
        // whatever the mode; only By Date looks at the counterpart.
        if (written &&
            (mode != ByDate || newerThanCounterpart(*written, RebasePath(file, source, other)))) {
            chosen.append(file);
        }
    }
    return chosen;
}
