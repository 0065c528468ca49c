#pragma once

#include <QStyledItemDelegate>

// Draws a row's cell with the row's picture, which the row's first column holds, whichever
// column the view shows.
class RowPictureDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
