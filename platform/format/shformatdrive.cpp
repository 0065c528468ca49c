/*
 * Opens the format prompt for a drive number, with quick format chosen by the options.
 */
#include "platform/format/shformatdrive.h"

#include <QChar>

#include "platform/machine/machine.h"
#include "platform/prompts/prompts.h"

namespace platform {

void SHFormatDrive(quint32 drive, quint32 options) {
    const quint32 quick = Machine::current().isNT() ? 1 : 0;
    // Drive 0 is A and 2 is C. Quick is chosen when options equals 1 on NT, or 0 otherwise.
    prompts().formatDrive(QChar(char16_t(u'A' + drive)), options == quick);
}

}  // namespace platform
