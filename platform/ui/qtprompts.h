#pragma once

#include "platform/prompts/prompts.h"

namespace platform {

// Prompts shown as Qt message boxes and dialogs, owned by the active window.
class QtPrompts : public Prompts {
public:
    Button message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    // The dialogs open in the folder used last (DialogFolders) with the drives in their side
    // bar; a choice outside every drive is named in a message and counts as cancelled.
    QStringList openFiles(const QString& title, const QString& filter) override;
    std::optional<QString> openFile(const QString& title, const QString& filter) override;
    std::optional<QString> saveFile(const QString& title, const QString& filter) override;
    std::optional<QString> pickFolder(const QString& title) override;
    std::optional<FontChoice> pickFont(const FontChoice& start) override;
    std::unique_ptr<OperationProgress> progress(const QString& title) override;
    void formatDrive(QChar letter, bool quick) override;
};

}  // namespace platform
