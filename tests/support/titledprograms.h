#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// Programs that a test starts and that listen under a window title for private messages; those
// left running are told to end (WM_QUIT) and reaped when the test ends.
class TitledPrograms {
public:
    TitledPrograms(QString program, QString title);
    ~TitledPrograms();
    TitledPrograms(const TitledPrograms&) = delete;
    TitledPrograms& operator=(const TitledPrograms&) = delete;

    // The program (or another one) started with the arguments.
    QProcess& start(const QStringList& arguments = {}, const QString& program = {});
    // Runs it with the arguments to its end; its exit code, -1 when it crashed.
    int runToEnd(const QStringList& arguments, const QString& program = {});
    // Waits until a program listens under the title.
    bool listening() const;

private:
    QString program_;
    QString title_;
    QList<QProcess*> processes_;
};
