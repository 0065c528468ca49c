#pragma once

#include <QString>

// The name of the player's list file for a playlist saved at m3uPath: the same folders and
// name on the player's drive, with everything after the first dot of that whole name made
// "krv" (E:\ and C:\My.Lists\rock.m3u give E:\My.krv). A name without a dot gets ".krv".
QString DeviceListFileName(const QString& m3uPath, const QString& deviceDrive);
