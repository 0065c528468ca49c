#pragma once

#include <QString>
#include <QStringList>

// The files found below the folder source (the walk's full paths, in its order) that are to
// be copied below the folder other, in that order. Only files that can be opened for reading
// and whose path holds no "?" are chosen. All File and By Manual choose every one; By Date one
// whose counterpart (its path below source put below other) is not there in any attribute or
// was written earlier; any other mode none.
QStringList BuildCopyList(const QStringList& files, const QString& source, const QString& other,
                          int mode);
