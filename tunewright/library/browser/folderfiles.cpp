/*
 * Turns folder-tree keys into folder paths and fills the song list with a folder's MP3 files. A
 * drive root is three characters, such as "c:\", and keeps its backslash; the size test against 3
 * finds it. ListMp3Files sizes the row-number mask from the full name count and pumps window
 * messages once per name.
 */
#include "tunewright/library/browser/folderfiles.h"

#include <utility>

#include "platform/files/winfiles.h"
#include "platform/files/winlisting.h"
#include "platform/machine/userlocale.h"
#include "platform/process/messagepump.h"
#include "tunewright/library/songs/listtexts.h"
#include "tunewright/library/songs/rownumbers.h"

namespace {
// Sub-item numbers start at 1 after the row's own text, while cells is indexed from 0, so item n
// goes to cells.at(n - 1).
constexpr int NameItem = 1;
constexpr int SizeItem = 2;
}  // namespace

QString FolderOfKey(const QString& key) {
    return key.size() > 3 && key.endsWith(u'\\') ? key.chopped(1) : key;
}

QString PathInFolder(const QString& folder, const QString& name) {
    return folder.size() <= 3 ? folder + name : folder + u'\\' + name;
}

void ListMp3Files(ListRowModel& list, const QString& folder) {
    const QStringList names = platform::files::listFiles(folder, QStringLiteral("*.mp3"));
    // The mask is sized for every listed name, including those skipped for "?".
    const QString mask = NumberMask(names.size());
    const QLocale locale = platform::userLocale();
    for (const QString& name : names) {
        if (!name.contains(u'?')) {
            const qint64 bytes = platform::files::size(PathInFolder(folder, name)).value_or(0);
            ListRowModel::SubItemCells cells;
            cells.at(NameItem - 1).text = name;
            cells.at(SizeItem - 1) = {SizeText(bytes, locale), double(bytes)};
            // Numbering follows list.count() + 1, so skipped names leave no gap in the row
            // numbers.
            list.addRow(QString(), FormatRowNumber(list.count() + 1, mask), std::move(cells));
        }
        // Runs for skipped names too, so the window stays responsive across the whole listing.
        platform::pumpMessages();
    }
}
