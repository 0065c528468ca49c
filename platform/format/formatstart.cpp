/*
 * Carries out Start in the format dialog. It checks the typed label with VolumeLabel, formats the
 * current machine's drive through DiskFormat, and shows the outcome in a message box with the
 * drive as title.
 */
#include "platform/format/formatstart.h"

#include "platform/format/volumelabel.h"
#include "platform/machine/machine.h"
#include "platform/prompts/prompts.h"

namespace platform {

bool FormatStart(QChar letter, const FormatChoice& choice, const DiskFormat::Progress& progress) {
    const QString title = QStringLiteral("Format %1:\\").arg(letter.toUpper());
    // Nothing comes back when the typed label cannot be a FAT volume label.
    const std::optional<QString> label = VolumeLabel::fromTyped(choice.label);
    if (!label) {
        prompts().message(QStringLiteral("A volume label holds at most 11 characters, and none of "
                                         "\" * + , . / : ; < = > ? [ \\ ] |."),
                          title, Prompts::Buttons::Ok, Prompts::Icon::Exclamation);
        return false;
    }
    // The label passed on is the converted one from VolumeLabel, not the text as typed.
    const QString failure = DiskFormat::format(Machine::current(),
                                               {letter, choice.fat, *label, choice.quick, progress});
    // An empty failure text means success: the completion text with the information icon.
    // Otherwise the failure text is shown as given, with the critical icon.
    prompts().message(failure.isEmpty() ? QStringLiteral("Format Complete.") : failure, title,
                      Prompts::Buttons::Ok,
                      failure.isEmpty() ? Prompts::Icon::Information : Prompts::Icon::Critical);
    return failure.isEmpty();
}

}  // namespace platform
