#pragma once

#include <QString>
#include <memory>

#include "platform/prompts/operationprogress.h"
#include "platform/prompts/prompts.h"

namespace platform {

// What the files of one operation share: its flags and title, its progress window, whether
// the user stopped any part of it, and the error that ended it.
class FileOperationRun {
public:
    FileOperationRun(const QString& title, quint16 flags) : title_(title), flags_(flags) {}

    bool aborted() const { return aborted_; }
    int result() const { return result_; }

protected:
    enum class Answer { Yes, No, Cancel };

    bool has(quint16 flags) const { return (flags_ & flags) != 0; }
    const QString& title() const { return title_; }
    // The progress window, shown from the first use on.
    OperationProgress& progress();
    // A question under the operation's title.
    Prompts::Button ask(const QString& text, Prompts::Buttons buttons,
                        Prompts::Icon icon = Prompts::Icon::Question);
    // A question answered Yes, Yes to All, No or Cancel. Yes to All sets all (the question is
    // not asked again); No and Cancel mark the operation as stopped by the user.
    Answer confirm(const QString& text, bool& all);
    void abort() { aborted_ = true; }
    // Tells the user why the operation ends and makes the error its result. Returns false, for
    // the caller to stop with.
    bool fail(int error, const QString& text);

private:
    QString title_;
    quint16 flags_;
    bool aborted_ = false;
    int result_ = 0;
    std::unique_ptr<OperationProgress> progress_;
};

}  // namespace platform
