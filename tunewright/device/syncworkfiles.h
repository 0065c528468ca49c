#pragma once

#include <QString>

// The synchronisation's work files, kept in the program's folder between runs.
namespace SyncWorkFiles {

inline const QString Batch = QStringLiteral("findmp3.bat");
inline const QString PcList = QStringLiteral("sPCFiles.txt");
// The player's list as the batch line names it; read and deleted as "sUSBFiles.txt", which is
// the same file, since names compare without regard to case.
inline const QString PlayerListWritten = QStringLiteral("sUsbFiles.txt");
inline const QString PlayerList = QStringLiteral("sUSBFiles.txt");
// The roots the listing could not read, one a line.
inline const QString Unread = QStringLiteral("sUnread.txt");

// The file's path in the folder: folder, one backslash and name (a drive's root too).
QString path(const QString& folder, const QString& name);

}  // namespace SyncWorkFiles
