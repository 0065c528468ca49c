/*
 * Builds the node lists of the song tree and fills a list with the songs a node takes. A title
 * tree gets a fixed set of nodes: a root, letters A to Z, Other and AllFiles. Artist and album
 * trees get a root, then one group node per distinct value in the order the songs first show it,
 * then All Files. ListNodeSongs walks the used songs, skips removed ones, and numbers each row's
 * key by the list's current count.
 */
#include "tunewright/library/tree/songtree.h"

#include <QSet>

#include "platform/files/commandfacts.h"
#include "platform/files/winfiles.h"
#include "platform/machine/drivemap.h"
#include "tunewright/library/songs/listrows.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/library/songs/rownumbers.h"
#include "tunewright/library/songs/songs.h"

namespace {

using Grouping = SongTreeNode::Grouping;
using Role = SongTreeNode::Role;

const QString NoValue = QStringLiteral("None");

QList<SongTreeNode> titleNodes() {
    QList<SongTreeNode> nodes{{Grouping::Title, Role::Root, QStringLiteral("Title")}};
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        nodes.append({Grouping::Title, Role::Letter, QString(QChar(letter))});
    }
    nodes.append({Grouping::Title, Role::Other, QStringLiteral("Other")});
    nodes.append({Grouping::Title, Role::AllFiles, QStringLiteral("AllFiles")});
    return nodes;
}

QList<SongTreeNode> groupNodes(Grouping grouping) {
    const bool byArtist = grouping == Grouping::Artist;
    QList<SongTreeNode> nodes{
        {grouping, Role::Root, byArtist ? QStringLiteral("Artist") : QStringLiteral("Album")}};
    QSet<QString> seen;
    seen.reserve(Songs.usedCount());
    for (int n = 1; n <= SongTable::Capacity && Songs.record(n).isUsed(); ++n) {
        SongRecord& song = Songs.record(n);
        QString& value = byArtist ? song.Artist : song.Album;
        if (value.isEmpty()) {
            // An empty artist or album is written back into the song record itself as "None".
            // Every later reader of Songs therefore sees that text too.
            value = NoValue;
        }
        // One look-up both tells a new text and keeps it.
        const qsizetype known = seen.size();
        seen.insert(value);
        if (seen.size() != known) {
            nodes.append({grouping, Role::Group, value});
        }
    }
    nodes.append({grouping, Role::AllFiles, QStringLiteral("All Files")});
    return nodes;
}

}  // namespace

QList<SongTreeNode> SongTreeNodes(Grouping grouping) {
    return grouping == Grouping::Title ? titleNodes() : groupNodes(grouping);
}

void ListNodeSongs(const SongTreeNode& node, ListRowModel& list) {
    if (node.role == Role::Root) {
        return;
    }
    const platform::KeepDrivesOpen keep;
    // What is learned of the songs' files serves the whole fill.
    const platform::files::CommandFacts facts;
    const SongRowFill fill{CountSongsMask()};
    const bool sizes = ShowsSongDetails(list);
    list.reserve(list.count() + Songs.usedCount());
    const ListRowModel::Appending appending(list);
    for (int n = 1; n <= SongTable::Capacity && Songs.record(n).isUsed(); ++n) {
        const SongRecord& song = Songs.record(n);
        if (song.Removed != 0) {
            continue;
        }
        const QString path = song.fullPath();
        // When the path does not start with a drive letter and ":\", existence is checked only for
        // a node that looks at the file.
        if (!RowKeyGivesPath(path)) {
            // The size is looked up by the key, which names another file or none.
            if (node.takes(song, node.looksAtFile() && platform::files::exists(path))) {
                // The key takes the row count from before the add, and the shown number is that
                // count plus one. For example, with 4 rows and the mask "0###", the key is
                // numbered 4 and the text is "0005".
                AddSongListItem(list, RowKey(list.count(), path), path, n, list.count() + 1,
                                fill.mask);
            }
            continue;
        }
        // One look-up of the song's file tells both whether it is there and its size.
        const std::optional<qint64> bytes =
            node.looksAtFile() || sizes ? platform::files::sizeIfFound(path) : std::nullopt;
        if (node.takes(song, bytes.has_value())) {
            AddSongListItem(list, RowKey(list.count(), path), n, list.count() + 1, fill, bytes);
        }
    }
}
