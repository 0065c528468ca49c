#pragma once

#include <QString>
#include <QTreeWidget>

// The nodes of the folder tree tvDir. A node's key is the full path of its drive or folder and
// ends in a backslash. A placeholder child, with no key and no text, gives a node that has not
// been read yet its expander.
namespace FolderNodes {

// The pictures of ImgLstFolder: 1 a closed folder, 2 an open one; 0 is none.
struct Pictures {
    int picture = 0;
    int selected = 0;
    int open = 0;  // shown while the node is expanded
};

// Where a node keeps its key and its picture numbers.
enum Role {
    KeyRole = Qt::UserRole,
    PictureRole,
    SelectedPictureRole,
    OpenPictureRole,
};

QTreeWidgetItem* addDrive(QTreeWidget* tree, const QString& key, const QString& text);
QTreeWidgetItem* addFolder(QTreeWidgetItem* parent, const QString& key, const QString& text);
void addPlaceholder(QTreeWidgetItem* node);
// The first child is a placeholder: the node's folders have not been read.
bool isUnread(const QTreeWidgetItem* node);

QString key(const QTreeWidgetItem* node);
Pictures pictures(const QTreeWidgetItem* node);
void setPictures(QTreeWidgetItem* node, const Pictures& pictures);
// Shows the picture for the node's state, after it was expanded or collapsed.
void showState(QTreeWidgetItem* node);

}  // namespace FolderNodes
