#pragma once

#include <QString>

namespace platform {

// The user's special folders by the system's ids.
enum SpecialFolder { CSIDL_PERSONAL = 5, CSIDL_FAVORITES = 6 };

// The special folder's drive-letter path: machine.ini's [Folders] Personal or Favorites; where
// it names none on a desktop, Personal is the XDG documents folder (through the drive map) and
// Favorites has none. Empty when there is none or it lies outside every drive.
QString specialFolderPath(SpecialFolder folder);

}  // namespace platform
