#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform {

class FormatTarget;

// mkfs.fat (dosfstools), started with an argument list and never through a shell.
class MkfsFat {
public:
    // fatBits 16 or 32; an empty label leaves mkfs.fat's own.
    MkfsFat(int fatBits, const QString& label) : fatBits_(fatBits), label_(label) {}

    // Whether the file system fits a volume of that many bytes: made on a sparse scratch file,
    // so a size the FAT cannot hold is refused before the disk is touched. Empty when it fits,
    // else mkfs.fat's complaint.
    QString trial(qint64 bytes) const;
    // Makes the file system on the target's volume; empty on success, else the complaint.
    QString make(const FormatTarget& target) const;

    // The program's host path; empty when dosfstools is not installed.
    static QString program();

private:
    QStringList common() const;
    static QString run(const QStringList& arguments);

    int fatBits_;
    QString label_;
};

}  // namespace platform
