#include "tests/support/scriptedprompts.h"

ScriptedPrompts::ScriptedPrompts() {
    platform::setPrompts(this);
}

ScriptedPrompts::~ScriptedPrompts() {
    platform::setPrompts(nullptr);
}

QStringList ScriptedPrompts::texts() const {
    QStringList result;
    for (const Asked& a : asked_) {
        result.append(a.text);
    }
    return result;
}

namespace {
platform::Prompts::Button firstButton(platform::Prompts::Buttons buttons) {
    using B = platform::Prompts::Buttons;
    switch (buttons) {
        case B::Ok:
        case B::OkCancel:
            return platform::Prompts::Button::Ok;
        case B::YesNo:
        case B::YesNoCancel:
        case B::YesYesToAllNoCancel:
            return platform::Prompts::Button::Yes;
        case B::RetryCancel:
            return platform::Prompts::Button::Retry;
        case B::AbortRetryIgnore:
            return platform::Prompts::Button::Abort;
    }
    return platform::Prompts::Button::Ok;
}
}  // namespace

platform::Prompts::Button ScriptedPrompts::message(const QString& text, const QString& title,
                                                   Buttons buttons, Icon icon) {
    asked_.append({text, title, buttons, icon});
    return answers_.isEmpty() ? firstButton(buttons) : answers_.takeFirst();
}

QStringList ScriptedPrompts::openFiles(const QString& title, const QString& filter) {
    dialogs_.append({Dialog::Kind::OpenFiles, title, filter});
    return files_.isEmpty() ? QStringList() : files_.takeFirst();
}

std::optional<QString> ScriptedPrompts::openFile(const QString& title, const QString& filter) {
    dialogs_.append({Dialog::Kind::OpenFile, title, filter});
    return file_.isEmpty() ? std::nullopt : file_.takeFirst();
}

std::optional<QString> ScriptedPrompts::pickFolder(const QString& title) {
    dialogs_.append({Dialog::Kind::PickFolder, title, QString()});
    return folders_.isEmpty() ? std::nullopt : folders_.takeFirst();
}

std::unique_ptr<platform::OperationProgress> ScriptedPrompts::progress(const QString& title) {
    progress_.titles.append(title);
    return std::make_unique<ScriptedProgress>(progress_);
}
