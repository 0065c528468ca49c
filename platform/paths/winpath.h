#pragma once

#include <QString>

// Parts of a drive-letter path, as text.
namespace platform::winpath {

// The folder that holds the path's last component: "E:\" for "E:\a.mp3", "E:\Music" for
// "E:\Music\a.mp3"; empty when the path has no separator after its drive.
QString folderPart(const QString& winPath);
// The last component: "a.mp3" for "E:\Music\a.mp3".
QString namePart(const QString& winPath);
// The folder and the tail joined by one backslash, however many the folder ends with and the
// tail begins with: "E:\" and "\Music\a.mp3" give "E:\Music\a.mp3".
QString join(const QString& folder, const QString& tail);

}  // namespace platform::winpath
