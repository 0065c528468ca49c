/*
 * Holds list rows in order, with a hash from each non-empty key to its row index, and reports
 * every change to attached views through the model signals. Adding appends a row and records its
 * key. Removing drops the row and rewrites the indexes of the keys after it, and clearing empties
 * both. Removals and clears also raise the generation count.
 */
#include "tunewright/library/listrowmodel.h"

ListRowModel::ListRowModel(const QStringList& columnCaptions, QObject* parent)
    : QAbstractTableModel(parent), captions_(columnCaptions) {}

int ListRowModel::addRow(const QString& key, const QString& text) {
    // A duplicate key is refused before any insert is signalled, so views see no change.
    if (!key.isEmpty() && keys_.contains(key)) {
        return -1;
    }
    const int row = count();
    beginInsertRows({}, row, row);
    rows_.append(Row{key, text, {}});
    if (!key.isEmpty()) {
        keys_.insert(key, row);
    }
    endInsertRows();
    return row;
}

void ListRowModel::removeRowAt(int row) {
    beginRemoveRows({}, row, row);
    keys_.remove(rows_.at(row).key);
    rows_.removeAt(row);
    // Rows after the removed one move up by one, so their hashed indexes are rewritten. For
    // example, removing row 2 of 5 sets the keys of old rows 3 and 4 to 2 and 3.
    reindexFrom(row);
    ++generation_;
    endRemoveRows();
}

void ListRowModel::clear() {
    beginResetModel();
    rows_.clear();
    keys_.clear();
    ++generation_;
    endResetModel();
}

void ListRowModel::reindexFrom(int row) {
    for (int i = row; i < count(); ++i) {
        if (!rows_.at(i).key.isEmpty()) {
            keys_[rows_.at(i).key] = i;
        }
    }
}

void ListRowModel::setText(int row, const QString& text) {
    rows_[row].text = text;
    emit dataChanged(index(row, 0), index(row, 0));
}

void ListRowModel::setSubItem(int row, int number, const QString& text) {
    // Number 1 is column 1 and subItems[0]; the array's at() throws for a number outside 1 to 7.
    rows_[row].subItems.at(number - 1) = text;
    emit dataChanged(index(row, number), index(row, number));
}

void ListRowModel::setColumnCaptions(const QStringList& captions) {
    beginResetModel();
    captions_ = captions;
    endResetModel();
}

void ListRowModel::setRowDecoration(const QVariant& decoration) {
    decoration_ = decoration;
    if (count() > 0) {
        emit dataChanged(index(0, 0), index(count() - 1, 0), {Qt::DecorationRole});
    }
}

int ListRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

int ListRowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant ListRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const Row& row = rows_.at(index.row());
    if (role == Qt::DisplayRole) {
        return index.column() == 0 ? row.text : row.subItems.at(index.column() - 1);
    }
    if (role == Qt::DecorationRole && index.column() == 0) {
        return decoration_;
    }
    return {};
}

QVariant ListRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < captions_.size()) {
        return captions_.at(section);
    }
    return {};
}
