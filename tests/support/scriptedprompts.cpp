/*
 * Answers prompts from one queue per kind and records every question and dialog. The constructor
 * also forgets the dialogs' last folder, so start folders are those of a fresh run. File dialogs
 * pass through showFileDialog: it records the dialog with its start folder, takes the next Pick,
 * then remembers the picked file. pickFolder remembers the picked folder instead. An empty queue
 * means the user cancels, except for messages, which get the box's first button. Progress windows
 * all share one ProgressScript. Format dialogs start formatting once per queued choice.
 */
#include "tests/support/scriptedprompts.h"

#include "platform/dialogs/dialogfolders.h"
#include "platform/paths/drivechoice.h"

ScriptedPrompts::ScriptedPrompts() {
    platform::setPrompts(this);
    platform::dialogFolders().forgetLastFolder();
}

ScriptedPrompts::~ScriptedPrompts() {
    platform::setPrompts(nullptr);
}

// The message texts only, in the order they were asked.
QStringList ScriptedPrompts::texts() const {
    QStringList result;
    for (const Asked& a : asked_) {
        result.append(a.text);
    }
    return result;
}

namespace {
// Maps each button set to its first button; for example, YesNoCancel gives Yes. The return after
// the switch covers any value outside the listed cases.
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

// No path stays no paths, which is a cancel; a path becomes a one-element list.
std::optional<QStringList> asList(const std::optional<QString>& path) {
    return path ? std::optional(QStringList{*path}) : std::nullopt;
}
}  // namespace

void ScriptedPrompts::answerFile(const std::optional<QString>& winPath) {
    file_.append(Pick{asList(winPath), false});
}

void ScriptedPrompts::answerSaveFile(const std::optional<QString>& winPath) {
    saveFile_.append(Pick{asList(winPath), false});
}

void ScriptedPrompts::answerFolder(const std::optional<QString>& winFolder) {
    folders_.append(Pick{asList(winFolder), false});
}

platform::Prompts::Button ScriptedPrompts::message(const QString& text, const QString& title,
                                                   Buttons buttons, Icon icon) {
    asked_.append({text, title, buttons, icon});
    return answers_.isEmpty() ? firstButton(buttons) : answers_.takeFirst();
}

std::optional<QStringList> ScriptedPrompts::show(Dialog::Kind kind, const QString& title,
                                                 const QString& filter, QList<Pick>& queue) {
    // Read before the pick is remembered, so it shows where the dialog opened, not where the pick
    // leads.
    dialogs_.append({kind, title, filter, platform::dialogFolders().startFolder()});
    if (queue.isEmpty()) {
        return std::nullopt;
    }
    const Pick pick = queue.takeFirst();
    // Host picks are turned into drive-letter paths by windowsChoice. Other picks are used as
    // queued.
    const std::optional<QStringList> picked =
        pick.paths && pick.host ? platform::windowsChoice(*pick.paths) : pick.paths;
    // An empty list counts as a cancel too, so answerFiles({}) cancels.
    return picked && !picked->isEmpty() ? picked : std::nullopt;
}

std::optional<QStringList> ScriptedPrompts::showFileDialog(Dialog::Kind kind, const QString& title,
                                                           const QString& filter,
                                                           QList<Pick>& queue) {
    const std::optional<QStringList> picked = show(kind, title, filter, queue);
    if (picked) {
        // Only the first picked path is handed to rememberFile.
        platform::dialogFolders().rememberFile(picked->first());
    }
    return picked;
}

QStringList ScriptedPrompts::openFiles(const QString& title, const QString& filter) {
    // Here a cancel is an empty list, since this call returns no optional.
    return showFileDialog(Dialog::Kind::OpenFiles, title, filter, files_).value_or(QStringList());
}

std::optional<QString> ScriptedPrompts::openFile(const QString& title, const QString& filter) {
    const auto picked = showFileDialog(Dialog::Kind::OpenFile, title, filter, file_);
    return picked ? std::optional(picked->first()) : std::nullopt;
}

std::optional<QString> ScriptedPrompts::saveFile(const QString& title, const QString& filter) {
    const auto picked = showFileDialog(Dialog::Kind::SaveFile, title, filter, saveFile_);
    return picked ? std::optional(picked->first()) : std::nullopt;
}

std::optional<QString> ScriptedPrompts::pickFolder(const QString& title) {
    const std::optional<QStringList> picked =
        show(Dialog::Kind::PickFolder, title, QString(), folders_);
    if (!picked) {
        return std::nullopt;
    }
    platform::dialogFolders().rememberFolder(picked->first());
    return picked->first();
}

std::optional<platform::FontChoice> ScriptedPrompts::pickFont(const platform::FontChoice& start) {
    fontDialogs_.append(start);
    // A queued nothing is a cancel like an empty queue, but it still uses up an entry.
    return fonts_.isEmpty() ? std::nullopt : fonts_.takeFirst();
}

std::unique_ptr<platform::OperationProgress> ScriptedPrompts::progress(const QString& title) {
    progress_.titles.append(title);
    // Every window holds a reference to progress_, so a window must not outlive this object.
    return std::make_unique<ScriptedProgress>(progress_);
}

void ScriptedPrompts::formatDrive(QChar letter, bool quick) {
    formatDialogs_.append({letter, quick});
    // Each queued choice starts formatting on the letter in turn. With nothing queued the loop
    // runs no times, as when the dialog is closed at once.
    for (const platform::FormatChoice& choice : formats_.isEmpty() ? QList<platform::FormatChoice>()
                                                                    : formats_.takeFirst()) {
        platform::FormatStart(letter, choice, {});
    }
}
