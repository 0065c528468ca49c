/*
 * Shows the save dialog again until the user cancels, picks a path with no host file, or agrees to
 * replace one.
 */
#include "platform/dialogs/savefileprompt.h"

#include <QFileInfo>

#include "platform/files/winfiles.h"
#include "platform/prompts/prompts.h"

namespace platform {

std::optional<QString> askSaveFile(const QString& title, const QString& filter) {
    Prompts& ask = prompts();
    while (true) {
        const std::optional<QString> path = ask.saveFile(title, filter);
        const std::optional<QString> host = path ? files::hostPath(*path) : std::nullopt;
        // A path with no host path, or whose host file is absent, is returned without asking.
        if (!host || !QFileInfo::exists(*host)) {
            return path;
        }
        if (ask.message(*path + QStringLiteral(" already exists.\nDo you want to replace it?"),
                        QStringLiteral("Save As"), Prompts::Buttons::YesNo,
                        Prompts::Icon::Exclamation) == Prompts::Button::Yes) {
            return path;
        }
    }
}

}  // namespace platform
