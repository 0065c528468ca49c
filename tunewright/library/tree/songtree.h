#pragma once

#include <QList>

#include "tunewright/library/songs/listrowmodel.h"
#include "tunewright/library/tree/songtreenode.h"

// The nodes of the song tree in one grouping, the root first. By title: the letters, "Other"
// and "AllFiles", whatever Songs holds. By artist (album): one node per distinct text in order
// of first appearance, compared exactly, then "All Files"; an empty artist (album) first
// becomes "None" in the record itself.
QList<SongTreeNode> SongTreeNodes(SongTreeNode::Grouping grouping);

// Adds the used songs that the node takes and that were not removed as rows of the list, in
// record order: the key numbered by the rows the list already holds, row numbers written with
// the mask for all used songs. The root lists nothing.
void ListNodeSongs(const SongTreeNode& node, ListRowModel& list);
