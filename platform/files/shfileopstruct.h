#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// One operation on many files for SHFileOperation, field for field as the system lays it out.
// The path lists hold each path followed by a NUL; an empty path (a second NUL) ends them.
struct SHFILEOPSTRUCT {
    quint32 hwnd = 0;  // the owner of the questions; they go over the active window
    quint32 wFunc = 0;
    QString pFrom;
    QString pTo;  // with FOF_MULTIDESTFILES the n-th destination belongs to the n-th source
    quint16 fFlags = 0;
    qint32 fAnyOperationsAborted = 0;  // set when the user answered No or Cancel anywhere
    quint32 hNameMappings = 0;
    QString lpszProgressTitle;
};

// wFunc
constexpr quint32 FO_MOVE = 1;
constexpr quint32 FO_COPY = 2;
constexpr quint32 FO_DELETE = 3;

// fFlags the operation takes; any other is refused.
constexpr quint16 FOF_MULTIDESTFILES = 0x0001;
constexpr quint16 FOF_CONFIRMMOUSE = 0x0002;  // taken and ignored
constexpr quint16 FOF_NOCONFIRMATION = 0x0010;
constexpr quint16 FOF_ALLOWUNDO = 0x0040;  // a delete goes to the trash
constexpr quint16 FOF_NOCONFIRMMKDIR = 0x0200;

// Results other than 0, numbered as the system numbers them. The user has been told.
constexpr int DE_SAMEFILE = 0x71;            // a source and its destination are one file
constexpr int DE_ACCESSDENIEDSRC = 0x78;     // a source cannot be read or removed
constexpr int DE_INVALIDFILES = 0x7C;        // a path that names no file of the machine
constexpr int DE_FILEDESTISFLD = 0x80;       // a destination is a folder
constexpr int ERROR_INVALID_PARAMETER = 87;  // an operation, flags or lists refused up front
constexpr int ERRORONDEST = 0x10000;         // writing at the destination failed

}  // namespace platform
