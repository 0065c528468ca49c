#pragma once

#include "platform/prompts.h"

namespace platform {

// Prompts shown as Qt message boxes and dialogs, owned by the active window.
class QtPrompts : public Prompts {
public:
    Button message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    // A choice outside every drive of the machine counts as cancelled.
    QStringList openFiles(const QString& title, const QString& filter) override;
    std::optional<QString> openFile(const QString& title, const QString& filter) override;
    std::optional<QString> pickFolder(const QString& title) override;
    std::unique_ptr<OperationProgress> progress(const QString& title) override;
};

}  // namespace platform
