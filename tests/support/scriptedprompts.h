#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/format/formatstart.h"
#include "platform/prompts/prompts.h"
#include "tests/support/scriptedprogress.h"

// Prompts answered from a queue; every question asked is recorded. Installed for its lifetime;
// the dialogs' folder used last starts forgotten, as in a fresh run.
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
        enum class Kind { OpenFiles, OpenFile, SaveFile, PickFolder };
        Kind kind;
        QString title;
        QString filter;       // of the file dialog
        QString startFolder;  // where it opened, a drive-letter path
    };

    // A format dialog that was shown.
    struct FormatDialog {
        QChar letter;
        bool quick;  // "Quick format" ticked when it opened
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // The answer to the next message; with none queued the first button of the box answers.
    void answer(Button button) { answers_.append(button); }
    const QList<Asked>& asked() const { return asked_; }
    QStringList texts() const;

    // The files the next file dialog picks; with none queued the user cancels.
    void answerFiles(const QStringList& winPaths) { files_.append(Pick{winPaths, false}); }
    // The file the next one-file dialog picks (nothing: cancel); with none queued the user
    // cancels.
    void answerFile(const std::optional<QString>& winPath);
    // The file the next save-file dialog picks (nothing: cancel); with none queued the user
    // cancels.
    void answerSaveFile(const std::optional<QString>& winPath);
    // The folder the next picker picks (nothing: cancel); with none queued the user cancels.
    void answerFolder(const std::optional<QString>& winFolder);
    // Host paths that the next file dialog or picker picks, turned into drive-letter paths as
    // the Qt dialogs turn theirs (one outside every drive is told and cancels).
    void answerHostFiles(const QStringList& hostPaths) { files_.append(Pick{hostPaths, true}); }
    void answerHostFolder(const QString& hostFolder) {
        folders_.append(Pick{QStringList{hostFolder}, true});
    }
    const QList<Dialog>& dialogs() const { return dialogs_; }
    // The font the next font dialog picks (nothing: cancel); with none queued the user cancels.
    void answerFont(const std::optional<platform::FontChoice>& font) { fonts_.append(font); }
    // The fonts the font dialogs opened on.
    const QList<platform::FontChoice>& fontDialogs() const { return fontDialogs_; }
    // What the user does in the next format dialog: Start with each choice in turn, then Close.
    // With none queued the user closes it at once.
    void answerFormat(const QList<platform::FormatChoice>& starts) { formats_.append(starts); }
    const QList<FormatDialog>& formatDialogs() const { return formatDialogs_; }
    // What the progress windows do and saw.
    ProgressScript& progressScript() { return progress_; }

    Button message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QStringList openFiles(const QString& title, const QString& filter) override;
    std::optional<QString> openFile(const QString& title, const QString& filter) override;
    std::optional<QString> saveFile(const QString& title, const QString& filter) override;
    std::optional<QString> pickFolder(const QString& title) override;
    std::optional<platform::FontChoice> pickFont(const platform::FontChoice& start) override;
    std::unique_ptr<platform::OperationProgress> progress(const QString& title) override;
    void formatDrive(QChar letter, bool quick) override;

private:
    // A queued pick; no paths is a cancel.
    struct Pick {
        std::optional<QStringList> paths;
        bool host = false;
    };
    // Records the dialog and takes its answer from the queue (nothing: cancelled).
    std::optional<QStringList> show(Dialog::Kind kind, const QString& title, const QString& filter,
                                    QList<Pick>& queue);
    // The same for a file dialog, whose pick's folder is the folder used last.
    std::optional<QStringList> showFileDialog(Dialog::Kind kind, const QString& title,
                                              const QString& filter, QList<Pick>& queue);

    QList<Button> answers_;
    QList<Asked> asked_;
    QList<Pick> files_;
    QList<Pick> file_;
    QList<Pick> saveFile_;
    QList<Pick> folders_;
    QList<Dialog> dialogs_;
    QList<std::optional<platform::FontChoice>> fonts_;
    QList<platform::FontChoice> fontDialogs_;
    QList<QList<platform::FormatChoice>> formats_;
    QList<FormatDialog> formatDialogs_;
    ProgressScript progress_;
};
