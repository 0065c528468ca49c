/*
 * Shows the song tree for one grouping and fills the play list from the node that is clicked. The
 * tree has two levels: the first node from SongTreeNodes becomes the root and every later node its
 * child, and each item stores its grouping and role so nodeOf can rebuild the node a click names.
 * A click first fills the play list, then records the node's position in SelectedNodeIndex for the
 * popup rules.
 */
#include <QStyle>

#include "tunewright/library/browser/mdlgeticon.h"
#include "tunewright/library/songs/listpanels.h"
#include "tunewright/library/songs/listrows.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/library/tree/songtree.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

using Grouping = SongTreeNode::Grouping;

// Each item keeps the grouping and the role of its node beside its text.
constexpr int GroupingData = Qt::UserRole;
constexpr int RoleData = Qt::UserRole + 1;

// Reads back the two values TreeViewMp3List stored, with the item's text as the node's text.
SongTreeNode nodeOf(const QTreeWidgetItem* item) {
    return {Grouping(item->data(0, GroupingData).toInt()),
            SongTreeNode::Role(item->data(0, RoleData).toInt()), item->text(0)};
}

QString captionOf(Grouping grouping) {
    switch (grouping) {
        case Grouping::Title:
            return QStringLiteral("By Title");
        case Grouping::Artist:
            return QStringLiteral("By Artist");
        case Grouping::Album:
            return QStringLiteral("By Album");
    }
    return {};
}

// Picture 1 of the tree's image list, and picture 2 while the node is selected.
QIcon nodePicture(const QStyle* style) {
    constexpr int Size = 32;
    QIcon picture;
    picture.addPixmap(style->standardIcon(QStyle::SP_DirClosedIcon).pixmap(Size), QIcon::Normal);
    picture.addPixmap(style->standardIcon(QStyle::SP_DirOpenIcon).pixmap(Size), QIcon::Selected);
    return picture;
}

}  // namespace

void frmMain::connectSongTree() {
    tvMp3List->setIconSize({32, 32});
    connect(tvMp3List, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        tvMp3List_NodeClick(node);
        tvMp3List_Click();
    });
}

void frmMain::TreeViewMp3List(int mode) {
    // The mode number is cast straight to Grouping, so callers must pass a value of that enum.
    const auto grouping = Grouping(mode);
    tvMp3List->clear();
    Frame1_0->setTitle(captionOf(grouping));
    const QIcon picture = nodePicture(style());
    QTreeWidgetItem* root = nullptr;
    for (const SongTreeNode& node : SongTreeNodes(grouping)) {
        auto* item = root ? new QTreeWidgetItem(root, {node.text})
                          : new QTreeWidgetItem(tvMp3List, {node.text});
        item->setData(0, GroupingData, int(node.grouping));
        item->setData(0, RoleData, int(node.role));
        item->setIcon(0, picture);
        root = root ? root : item;
    }
}

void frmMain::tvMp3List_Click() {
    if (tvMp3List->topLevelItemCount() == 0) {
        SelectedNodeIndex = 0;
        return;
    }
    // Nodes are numbered in the order they were added: the root is 1, its children follow.
    QTreeWidgetItem* node = tvMp3List->currentItem();
    if (node && node->parent()) {
        // A click on the root, or no current item, leaves the last index as it was. Example: the
        // third child has index 2 and is recorded as 4.
        SelectedNodeIndex = node->parent()->indexOfChild(node) + 2;
    }
}

void frmMain::tvMp3List_NodeClick(QTreeWidgetItem* node) {
    fillPlayList(nodeOf(node));
}

void frmMain::fillPlayList(const SongTreeNode& node) {
    ListRowModel& rows = ListView2->rows();
    rows.clear();
    IconAdded = false;
    // For the root, or while song record 1 is unused, the list stays empty; the count and play
    // time below are still shown, for no rows.
    if (node.role != SongTreeNode::Role::Root && Songs.record(1).isUsed()) {
        ListView2->setMode(SongListView::Mode::Report);
        ListNodeSongs(node, rows);
    }
    RenumberListItems(rows);
    ShowFileCount(*StatusBar1, *ListView2);
    ShowListPlayTime(*StatusBar1, *ListView2);
}

void frmMain::expandSongTreeRoot() {
    // Does nothing while the tree is empty.
    if (QTreeWidgetItem* root = tvMp3List->topLevelItem(0)) {
        root->setExpanded(true);
    }
}
