/*
 * Holds what one file operation shares: its progress window, made on first use, questions and
 * error messages shown under the operation's title, and the error that ended it. confirm and fail
 * record a user's stop or an error in the object, where callers read it back through aborted and
 * result.
 */
#include "platform/files/fileoperationrun.h"

namespace platform {

OperationProgress& FileOperationRun::progress() {
    // Made on the first call only, so an operation that never reports progress shows no window.
    if (!progress_) {
        progress_ = prompts().progress(title_);
    }
    return *progress_;
}

Prompts::Button FileOperationRun::ask(const QString& text, Prompts::Buttons buttons,
                                      Prompts::Icon icon) {
    return prompts().message(text, title_, buttons, icon);
}

FileOperationRun::Answer FileOperationRun::confirm(const QString& text, bool& all) {
    if (all) {
        return Answer::Yes;
    }
    // Any other button, such as the box being closed, counts as Cancel.
    switch (ask(text, Prompts::Buttons::YesYesToAllNoCancel)) {
        case Prompts::Button::YesToAll:
            all = true;
            return Answer::Yes;
        case Prompts::Button::Yes:
            return Answer::Yes;
        case Prompts::Button::No:
            abort();
            return Answer::No;
        default:
            abort();
            return Answer::Cancel;
    }
}

bool FileOperationRun::fail(int error, const QString& text) {
    result_ = error;
    prompts().message(text, title_, Prompts::Buttons::Ok, Prompts::Icon::Critical);
    return false;
}

}  // namespace platform
