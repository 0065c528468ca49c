#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <functional>
#include <initializer_list>

// Moving bytes between open files. Failures leave errno set.
namespace platform {

// Writes all the bytes, however many calls it takes.
bool writeAll(int fd, QByteArrayView bytes);
// The pieces one after the other, as one write where the file takes them whole: no buffer joins
// them first.
bool writeAll(int fd, std::initializer_list<QByteArrayView> pieces);
// The same at the offset given, the file's position left where it was.
bool writeAllAt(int fd, QByteArrayView bytes, qint64 offset);
// As many of the bytes from the offset on as the file gives, up to the length; fewer at its end
// or on a failure.
QByteArray readAllAt(int fd, qint64 offset, qint64 length);

enum class CopyEnd { Done, Stopped, Failed };
// Copies the rest of one open file into another: in the kernel where both file systems allow
// it, else through a buffer (between two kinds of file system, the usual case for a player).
// After each piece carryOn gets the bytes copied so far; false stops the copy.
CopyEnd copyContent(int from, int to, const std::function<bool(qint64)>& carryOn);

}  // namespace platform
