#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/prompts/fontchoice.h"
#include "platform/prompts/operationprogress.h"

namespace platform {

// The questions and messages a program puts to the user. The windows call them through this
// interface, so that tests can answer from a script while everything else stays real.
class Prompts {
public:
    enum class Buttons {
        Ok,
        OkCancel,
        YesNo,
        YesNoCancel,
        YesYesToAllNoCancel,
        RetryCancel,
        AbortRetryIgnore
    };
    enum class Icon { None, Critical, Question, Exclamation, Information };
    enum class Button { Ok, Cancel, Yes, YesToAll, No, Retry, Abort, Ignore };

    virtual ~Prompts() = default;
    virtual Button message(const QString& text, const QString& title, Buttons buttons,
                           Icon icon) = 0;
    // The open-file dialog with multiple selection; the filter is written "Mp3 Files|*.MP3".
    // The files picked, as drive-letter paths; none when the user cancelled.
    virtual QStringList openFiles(const QString& title, const QString& filter) = 0;
    // The open-file dialog for one file; nothing when the user cancelled.
    virtual std::optional<QString> openFile(const QString& title, const QString& filter) = 0;
    // The save-file dialog for one file, without a question of its own before an existing file
    // is replaced (askSaveFile asks it); nothing when the user cancelled.
    virtual std::optional<QString> saveFile(const QString& title, const QString& filter) = 0;
    // The folder picker; the folder picked as a drive-letter path, nothing when the user
    // cancelled. Every dialog opens in DialogFolders' start folder.
    virtual std::optional<QString> pickFolder(const QString& title) = 0;
    // The font dialog with the screen fonts (no effects), opened on the given font; the font
    // picked, nothing when the user cancelled.
    virtual std::optional<FontChoice> pickFont(const FontChoice& start) = 0;
    // The progress window of an operation on many files, under the title.
    virtual std::unique_ptr<OperationProgress> progress(const QString& title) = 0;
    // The format dialog of the drive: its drive and size, FAT or FAT32, the volume label box,
    // "Quick format" ticked as asked, Start (FormatStart) and Close. Returns once it is closed.
    virtual void formatDrive(QChar letter, bool quick) = 0;
};

// The prompts in force.
Prompts& prompts();
// Installs the prompts to use from now on (the program its Qt ones, a test its script).
void setPrompts(Prompts* replacement);

}  // namespace platform
