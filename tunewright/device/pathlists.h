#pragma once

#include <QString>

// The source and destination lists of one shell file operation: each path followed by a NUL,
// each list ended by one more, the n-th destination belonging to the n-th source.
class PathLists {
public:
    void add(const QString& source);
    void add(const QString& source, const QString& destination);
    // The source and its place on the player: DeviceDrive followed by the source less its
    // drive ("C:\Music\a.mp3" goes to "E:\Music\a.mp3").
    void addToPlayer(const QString& source);

    bool isEmpty() const { return from_.isEmpty(); }
    QString sources() const { return from_ + QChar(u'\0'); }
    QString destinations() const { return to_ + QChar(u'\0'); }

private:
    QString from_;
    QString to_;
};
