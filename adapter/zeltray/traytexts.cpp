/*
 * Fills tray messages and fits tooltips to the icon record's byte limit.
 */
#include "adapter/zeltray/traytexts.h"

#include "platform/machine/ansicodec.h"
#include "platform/prompts/notifyicondata.h"

QString FormatTrayMessage(const QString& message, const QString& value) {
    const qsizetype at = message.indexOf(u"%s");
    // Only the first "%s" is replaced; a message without one comes back unchanged.
    return at < 0 ? message : message.first(at) + value + message.sliced(at + 2);
}

QString FitTooltip(const QString& tooltip) {
    const platform::AnsiCodec codec = platform::AnsiCodec::system();
    QString fitted =
        codec.decode(codec.encodeFitting(tooltip, platform::NotifyIconData::kTipBytes - 1));
    const qsizetype cut = fitted.size();
    // For the tooltip Drives (E:, F:) cut just after F, the F is chopped too.
    if (cut < tooltip.size() && cut > 0 && tooltip[cut] == u':' && tooltip[cut - 1].isLetter()) {
        // The letter without its colon would name another thing.
        fitted.chop(1);
    }
    return fitted;
}
