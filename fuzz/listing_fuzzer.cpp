// Reads arbitrary bytes as the listing batch, as twcmd does before it runs anything: a batch it
// accepts holds only listing lines of a drive's root into one of the two list files of the
// program's folder, and writing those lines again gives a batch that reads back the same.
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tunewright/device/listingbatch.h"

namespace {

const QString Folder = QStringLiteral("C:\\Program Files\\Tune");

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir machine;
    qputenv("TUNEWRIGHT_MACHINE", QFile::encodeName(machine.path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QList<ListingLine>> lines = ListingBatch::parse(bytes, Folder);
    if (!lines) {
        return 0;
    }
    const QStringList allowed = {Folder + QStringLiteral("\\sPCFiles.txt"),
                                 Folder + QStringLiteral("\\sUsbFiles.txt")};
    for (const ListingLine& line : *lines) {
        const QString root = line.root();
        if (root.size() != 3 || root[0] < u'A' || root[0] > u'Z' || !root.endsWith(u":\\") ||
            !allowed.contains(line.listFile(), Qt::CaseInsensitive)) {
            abort();
        }
    }
    const std::optional<QList<ListingLine>> again =
        ListingBatch::parse(ListingBatch::bytes(*lines), Folder);
    if (!again || again->size() != lines->size()) {
        abort();
    }
    for (qsizetype i = 0; i < lines->size(); ++i) {
        if ((*again)[i].text() != (*lines)[i].text()) {
            abort();
        }
    }
    return 0;
}
