#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the dosfstools and mtools programs tell of a FAT volume in a disk image.
class FatTools {
public:
    struct Run {
        int exitCode = -1;
        QString output;
    };
    // Runs the program (looked up in PATH and the sbin folders) with the arguments.
    static Run run(const QString& program, const QStringList& arguments);

    // minfo's boot-sector facts of the volume at the byte offset: "label", "type" (the
    // "FAT16   "/"FAT32   " marker) and "serial" (8 hex digits); empty when minfo fails.
    static QString fact(const QString& image, qint64 offset, const QString& name);
    // The root folder's listing by mdir.
    static QString listing(const QString& image, qint64 offset);

    // The file's bytes, and a write of bytes at an offset of it.
    static QByteArray bytes(const QString& file);
    static void writeAt(const QString& file, qint64 offset, const QByteArray& bytes);
};
