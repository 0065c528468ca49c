/*
 * Loads the tray's texts for the machine's language and sets the icon picture and tooltip from the
 * devices' drive letters. UpdateTrayState holds lock_ while it walks the device list.
 */
#include <QMutexLocker>

#include "adapter/zeltray/ctrayicon.h"
#include "adapter/zeltray/traystrings.h"
#include "adapter/zeltray/traytexts.h"
#include "platform/machine/ansicodec.h"
#include "platform/machine/machine.h"

namespace {
constexpr int kEnglishBase = 256;
}  // namespace

// An empty text in the locale's block falls back to the same message number in the English block.
QString CTrayIcon::LoadLanguageString(int message) const {
    QString text =
        LoadTrayString(LanguageBase(platform::Machine::current().systemLocaleId()) + message);
    if (text.isEmpty()) {
        text = LoadTrayString(kEnglishBase + message);
    }
    // Used as the system's ANSI code page holds it.
    const platform::AnsiCodec codec = platform::AnsiCodec::system();
    return codec.decode(codec.encode(text));
}

quint32 CTrayIcon::Target(quint32 devNode) const {
    const quint32 child = tree_.firstChild(devNode);
    return child ? child : devNode;
}

bool CTrayIcon::UpdateTrayState() {
    QMutexLocker locker(&lock_);
    QStringList letters;
    int count = 0;
    bool anyVisible = false;
    for (auto* entry = static_cast<CDeviceEntry*>(devices_.GetFirst()); entry;
         entry = static_cast<CDeviceEntry*>(devices_.GetNext())) {
        anyVisible = anyVisible || !entry->Hidden();
        ++count;
        const quint32 child = tree_.firstChild(entry->devNode);
        // Hidden entries are counted too. An entry without a child, or whose child has a problem
        // code or unknown status, adds no letters.
        if (child == 0 || GetProblemCode(child) != 0) {
            continue;
        }
        // One walk gives both the drives and their letters.
        letters += DriveLetterWalk(child, 0);
    }
    QString tooltip = LoadLanguageString(4);
    if (count == 0 || letters.isEmpty()) {
        SetIconById(kNoDrivesIcon);
    } else {
        // Message 5 or 6 is picked by the number of entries, not letters: two entries with one
        // letter still take 6.
        tooltip = FormatTrayMessage(LoadLanguageString(count == 1 ? 5 : 6),
                                    letters.join(QStringLiteral(", ")));
        SetIconById(kDrivesIcon);
    }
    SetTooltipText(FitTooltip(tooltip));
    // The return tells whether any entry is visible, whatever the letters.
    return anyVisible;
}
