#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A home folder and a data folder of the test's own (HOME and XDG_DATA_HOME) for its lifetime,
// so the trash that a test fills is its own.
class PrivateHome {
public:
    PrivateHome();
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    QString dataFolder() const;
    // Points the data folder at a place below a plain file, where no trash can be made.
    void breakDataFolder();
    // The names of the files in the trash.
    QStringList trashed() const;
    // The bytes of a file in the trash; empty when it is not there.
    QByteArray trashedBytes(const QString& name) const;
    // The original path that the trash recorded for a file in it.
    QString trashedFrom(const QString& name) const;

private:
    QTemporaryDir dir_;
    QByteArray home_;
    QByteArray data_;
    bool hadData_;
};
