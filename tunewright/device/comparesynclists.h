#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The lines of a list file the listing wrote (UTF-8, CR LF); nothing when it is missing or
// cannot be read.
std::optional<QStringList> ReadSyncList(const QString& winPath);

// The files of one side to copy to the other, in list order. side "PC": the PC's files go to
// the player, any other side the player's. Only files that can be opened for reading are
// chosen. All File and By Manual choose every such file of the side. By Date chooses a file
// when the other side holds no file of the same name (the last path component, without regard
// to case), or when it was written later than the latest of them; any other mode nothing.
QStringList CompareSyncLists(const QString& side, int replaceMode, const QStringList& pcList,
                             const QStringList& playerList);
