/*
 * Decides whether a song-tree node lists a song: the root and unused records never match. A title
 * node goes by whether the file is there and by the first character of its file name. An artist or
 * album node matches on exact text equality.
 */
#include "tunewright/library/tree/songtreenode.h"

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool takesByTitle(SongTreeNode::Role role, const QString& letter, const SongRecord& song,
                  bool fileThere) {
    if (!fileThere) {
        return false;
    }
    const QChar first = song.FileName.at(0);
    switch (role) {
        case SongTreeNode::Role::AllFiles:
            return true;
        case SongTreeNode::Role::Other:
            return !isAsciiLetter(first);
        case SongTreeNode::Role::Letter:
            // A lowercase 'b' becomes 'B' and matches node "B"; a non-ASCII letter such as 'é' is
            // no ASCII letter, so it falls to Other.
            return isAsciiLetter(first) && first.toUpper() == letter.at(0);
        default:
            return false;
    }
}

}  // namespace

bool SongTreeNode::takes(const SongRecord& song, bool fileThere) const {
    if (role == Role::Root || !song.isUsed()) {
        return false;
    }
    if (grouping == Grouping::Title) {
        return takesByTitle(role, text, song, fileThere);
    }
    return role == Role::AllFiles ||
           (role == Role::Group &&
            text == (grouping == Grouping::Artist ? song.Artist : song.Album));
}
