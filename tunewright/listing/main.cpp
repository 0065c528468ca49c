// twcmd: runs the synchronisation's listing batch, "twcmd <batch file's drive-letter path>".
// It reads the whole batch first and runs it only when every line is a listing line; each line
// appends the full paths of its drive's MP3 files, in UTF-8 with CR LF, to its list file.
// A root that cannot be read (an empty card reader, a drive gone) adds nothing to its list file
// and the batch goes on; such roots are named, one a line, in "sUnread.txt" of the program's
// folder. Exit codes: 0 listed, 1 a line of another form (nothing listed), 2 a list file that
// could not be read or written, 3 no batch to read (or no machine file to read it by), 4 listed,
// with roots that could not be read.
#include <QCoreApplication>
#include <QTextStream>

#include "platform/files/winfiles.h"
#include "platform/files/winwrite.h"
#include "platform/machine/machine.h"
#include "platform/machine/programfolder.h"
#include "tunewright/device/listingbatch.h"
#include "tunewright/device/syncworkfiles.h"
#include "tunewright/listing/mp3listing.h"

namespace {

int fail(int code, const QString& message) {
    QTextStream(stderr) << "twcmd: " << message << '\n';
    return code;
}

// What ">>" does: the list file gets the lines after what it holds, and is made when missing.
bool append(const QString& listFile, const QStringList& paths) {
    QByteArray bytes;
    if (platform::files::size(listFile)) {
        const std::unique_ptr<QFile> old = platform::files::openRead(listFile);
        if (!old) {
            return false;
        }
        bytes = old->readAll();
    }
    for (const QString& path : paths) {
        bytes += path.toUtf8() + "\r\n";
    }
    return platform::files::writeWhole(listFile, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        return fail(3, QStringLiteral("usage: twcmd <batch file>"));
    }
    if (const QString problem = platform::Machine::current().problem(); !problem.isEmpty()) {
        return fail(3, problem);
    }
    const std::unique_ptr<QFile> batch = platform::files::openRead(arguments[1]);
    if (!batch) {
        return fail(3, QStringLiteral("cannot read ") + arguments[1]);
    }
    const std::optional<QList<ListingLine>> lines =
        ListingBatch::parse(batch->readAll(), platform::programFolder());
    if (!lines) {
        return fail(1, arguments[1] + QStringLiteral(" holds a line that is no listing"));
    }
    QStringList unread;
    for (const ListingLine& line : *lines) {
        const std::optional<QStringList> paths = Mp3Listing::list(line.root());
        if (!paths) {
            unread.append(line.root());
        }
        if (!append(line.listFile(), paths.value_or(QStringList()))) {
            return fail(2, QStringLiteral("cannot write ") + line.listFile());
        }
    }
    if (unread.isEmpty()) {
        return 0;
    }
    const QString named = SyncWorkFiles::path(platform::programFolder(), SyncWorkFiles::Unread);
    const QByteArray text = (unread.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    if (!platform::files::writeWhole(named, text)) {
        return fail(2, QStringLiteral("cannot write ") + named);
    }
    return fail(4, QStringLiteral("cannot read ") + unread.join(QStringLiteral(", ")));
}
