/*
 * Keeps each folder-tree node's key and picture numbers as item data in column 0, under the roles
 * of Role. addDrive and addFolder set a node's text and key. addPlaceholder adds a textless child
 * that isUnread recognises. setPictures stores the numbers and showState rebuilds the icon from
 * them and from the node's expansion, so showState has to run again after each expand or collapse.
 */
#include "tunewright/library/browser/foldernodes.h"

#include <QApplication>
#include <QStyle>

namespace FolderNodes {

namespace {

// 0 gives a null pixmap, 1 the style's closed-folder icon, and any other number the open one, all
// at 16x16.
QPixmap folderPicture(int number) {
    if (number == 0) {
        return {};
    }
    const QStyle::StandardPixmap picture =
        number == 1 ? QStyle::SP_DirClosedIcon : QStyle::SP_DirOpenIcon;
    return QApplication::style()->standardIcon(picture).pixmap(16, 16);
}

// The icon for the node as it stands: its open picture while expanded, else its picture; its
// selected picture, where it has one, while selected.
QIcon nodeIcon(const Pictures& p, bool expanded) {
    // With picture 1 and open 2, an expanded node shows 2 and a collapsed one 1; with open 0 it
    // always shows picture.
    const int shown = expanded && p.open != 0 ? p.open : p.picture;
    QIcon icon;
    icon.addPixmap(folderPicture(shown), QIcon::Normal);
    // A selected number of 0 falls back to the picture shown in the normal state.
    icon.addPixmap(folderPicture(p.selected != 0 ? p.selected : shown), QIcon::Selected);
    return icon;
}

QTreeWidgetItem* keyed(QTreeWidgetItem* node, const QString& key, const QString& text) {
    node->setText(0, text);
    node->setData(0, KeyRole, key);
    return node;
}

}  // namespace

QTreeWidgetItem* addDrive(QTreeWidget* tree, const QString& key, const QString& text) {
    return keyed(new QTreeWidgetItem(tree), key, text);
}

QTreeWidgetItem* addFolder(QTreeWidgetItem* parent, const QString& key, const QString& text) {
    return keyed(new QTreeWidgetItem(parent), key, text);
}

void addPlaceholder(QTreeWidgetItem* node) {
    // The node owns the new child through the parent constructor; the child has no text and no
    // key.
    new QTreeWidgetItem(node);
}

bool isUnread(const QTreeWidgetItem* node) {
    // Only the first child is tested, and only for empty text.
    return node->childCount() > 0 && node->child(0)->text(0).isEmpty();
}

QString key(const QTreeWidgetItem* node) {
    return node->data(0, KeyRole).toString();
}

Pictures pictures(const QTreeWidgetItem* node) {
    // Missing data reads as 0 through toInt, which means no picture.
    return {node->data(0, PictureRole).toInt(), node->data(0, SelectedPictureRole).toInt(),
            node->data(0, OpenPictureRole).toInt()};
}

void setPictures(QTreeWidgetItem* node, const Pictures& pictures) {
    node->setData(0, PictureRole, pictures.picture);
    node->setData(0, SelectedPictureRole, pictures.selected);
    node->setData(0, OpenPictureRole, pictures.open);
    // The icon is refreshed at once, so new numbers show without waiting for an expand or
    // collapse.
    showState(node);
}

void showState(QTreeWidgetItem* node) {
    node->setIcon(0, nodeIcon(pictures(node), node->isExpanded()));
}

}  // namespace FolderNodes
