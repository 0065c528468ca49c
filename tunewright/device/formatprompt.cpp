/*
 * Asks the user to confirm and then opens the shell's format dialog for a root's drive. The drive
 * number comes from the root's first letter, and the quick code is passed on as the caller gives
 * it. FormatCodes fills its codes by the machine's platform family.
 */
#include "tunewright/device/formatprompt.h"

#include "platform/format/shformatdrive.h"
#include "platform/machine/machine.h"
#include "platform/process/messagepump.h"
#include "platform/prompts/prompts.h"

void FormatCodes::setByFamily() {
    // On NT the system-only code is not written, so on a fresh object it keeps its initial 0.
    if (platform::Machine::current().isNT()) {
        SHFD_FORMAT_QUICK = 1;
        SHFD_FORMAT_FULL = 0;
    } else {
        SHFD_FORMAT_QUICK = 0;
        SHFD_FORMAT_FULL = 1;
        SHFD_FORMAT_SYSONLY = 2;
    }
}

int DriveNumber(const QString& root) {
    return root.isEmpty() ? -1 : root.at(0).unicode() - 65;
}

bool RunFormatPrompt(const QString& root, const QString& prompt, qint32 quickCode) {
    if (root.isEmpty()) {
        return false;
    }
    // The number is taken only after the empty check, so DriveNumber's -1 never reaches
    // SHFormatDrive from here.
    const int drive = DriveNumber(root);
    using platform::Prompts;
    if (platform::prompts().message(prompt, QStringLiteral("Are you sure"), Prompts::Buttons::YesNo,
                                    Prompts::Icon::Critical) != Prompts::Button::Yes) {
        return false;
    }
    // Pending window messages run after the prompt closes and before the format dialog opens.
    platform::pumpMessages();
    platform::SHFormatDrive(quint32(drive), quint32(quickCode));
    return true;
}
