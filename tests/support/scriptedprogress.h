#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <functional>

#include "platform/prompts/operationprogress.h"

// What the progress windows of a test do: the file at whose first report the user presses
// Cancel, and what happens in the world at a file's first report (a player pulled out). For a
// copy the first report comes after the first piece is written. Records each file shown.
struct ProgressScript {
    struct File {
        int number;
        int count;
        QString from;
        QString to;
    };
    QStringList titles;
    QList<File> files;
    int cancelAt = 0;  // 0: never
    QMap<int, std::function<void()>> happenAt;
};

// A progress window that follows the script.
class ScriptedProgress : public platform::OperationProgress {
public:
    explicit ScriptedProgress(ProgressScript& script) : script_(script) {}

    void beginFile(int number, int count, const QString& from, const QString& to) override;
    bool advance(qint64 done, qint64 size) override;

private:
    ProgressScript& script_;
    int number_ = 0;
    bool reported_ = false;  // on the current file
    bool cancelled_ = false;
};
