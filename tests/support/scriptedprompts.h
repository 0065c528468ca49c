#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/prompts.h"
#include "tests/support/scriptedprogress.h"

// Prompts answered from a queue; every question asked is recorded. Installed for its lifetime.
class ScriptedPrompts : public platform::Prompts {
public:
    struct Asked {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    // A file dialog or folder picker that was shown.
    struct Dialog {
        enum class Kind { OpenFiles, OpenFile, PickFolder };
        Kind kind;
        QString title;
        QString filter;  // of the file dialog
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // The answer to the next message; with none queued the first button of the box answers.
    void answer(Button button) { answers_.append(button); }
    const QList<Asked>& asked() const { return asked_; }
    QStringList texts() const;

    // The files the next file dialog picks; with none queued the user cancels.
    void answerFiles(const QStringList& winPaths) { files_.append(winPaths); }
    // The file the next one-file dialog picks (nothing: cancel); with none queued the user
    // cancels.
    void answerFile(const std::optional<QString>& winPath) { file_.append(winPath); }
    // The folder the next picker picks (nothing: cancel); with none queued the user cancels.
    void answerFolder(const std::optional<QString>& winFolder) { folders_.append(winFolder); }
    const QList<Dialog>& dialogs() const { return dialogs_; }
    // What the progress windows do and saw.
    ProgressScript& progressScript() { return progress_; }

    Button message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QStringList openFiles(const QString& title, const QString& filter) override;
    std::optional<QString> openFile(const QString& title, const QString& filter) override;
    std::optional<QString> pickFolder(const QString& title) override;
    std::unique_ptr<platform::OperationProgress> progress(const QString& title) override;

private:
    QList<Button> answers_;
    QList<Asked> asked_;
    QList<QStringList> files_;
    QList<std::optional<QString>> file_;
    QList<std::optional<QString>> folders_;
    QList<Dialog> dialogs_;
    ProgressScript progress_;
};
