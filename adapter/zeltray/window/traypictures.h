#pragma once

#include <QIcon>

// The tray's icon resources, 16 by 16: 128 and 145 a removable drive with a green arrow, 146 a
// drive with a green circle holding a white cross, 150 one holding an hourglass. Unknown ids
// give no picture.
QIcon TrayIconPicture(int id);
