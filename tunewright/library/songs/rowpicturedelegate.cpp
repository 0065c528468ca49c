/*
 * Starts from the default style option for the cell, then replaces its decoration with the icon of
 * the row's column 0. A null icon leaves the default option as it is.
 */
#include "tunewright/library/songs/rowpicturedelegate.h"

#include <QIcon>

void RowPictureDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QIcon picture = index.siblingAtColumn(0).data(Qt::DecorationRole).value<QIcon>();
    if (picture.isNull()) {
        return;
    }
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->icon = picture;
    // actualSize never grows the icon past the requested size.
    option->decorationSize = picture.actualSize(option->decorationSize);
}
