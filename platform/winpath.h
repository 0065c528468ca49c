#pragma once

#include <QString>

// Parts of a drive-letter path, as text.
namespace platform::winpath {

// The folder that holds the path's last component: "E:\" for "E:\a.mp3", "E:\Music" for
// "E:\Music\a.mp3"; empty when the path has no separator after its drive.
QString folderPart(const QString& winPath);
// The last component: "a.mp3" for "E:\Music\a.mp3".
QString namePart(const QString& winPath);

}  // namespace platform::winpath
