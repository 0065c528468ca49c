/*
 * Holds the rows of a list view with a hash from each key to its row position, and tells Qt views
 * of changes through the model signals. The hash must stay in step with rows_, so each insert,
 * move or removal calls reindex over the rows that shifted. Rows appended while an Appending lives
 * are only counted in untold_ and announced in one insertion by tellAppended, which the changes
 * that views see call first. While sorting is on and not held, new and changed rows are placed by
 * binary search; otherwise they stay where they are put.
 */
#include "tunewright/library/songs/listrowmodel.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Amounts order by their value and come after cells that show none; texts order without
// regard to case.
int compareCells(const ListRowModel::Cell& a, const ListRowModel::Cell& b) {
    // Sizes and times compare by value: amounts 3.4 and 12.5 give -1, so a size column orders by
    // size, not by its text.
    if (a.amount && b.amount) {
        return *a.amount < *b.amount ? -1 : (*a.amount > *b.amount ? 1 : 0);
    }
    if (a.amount || b.amount) {
        return a.amount ? 1 : -1;
    }
    return QString::compare(a.text, b.text, Qt::CaseInsensitive);
}

}  // namespace

ListRowModel::ListRowModel(const QStringList& columnCaptions, QObject* parent)
    : QAbstractTableModel(parent), captions_(columnCaptions) {
    // Each row has SubItems + 1 cells, so more captions than that would name columns past a row's
    // cells.
    Q_ASSERT(captions_.size() <= SubItems + 1);
}

ListRowModel::Appending::~Appending() {
    // Appending objects can nest; only the last one to end tells the views.
    if (--list_.appending_ == 0) {
        list_.tellAppended();
    }
}

void ListRowModel::tellAppended() {
    if (untold_ == 0) {
        return;
    }
    // The views see the rows told so far until the insertion ends.
    beginInsertRows({}, count() - untold_, count() - 1);
    untold_ = 0;
    endInsertRows();
}

int ListRowModel::addRow(const QString& key, QString text, SubItemCells subItems) {
    Cells cells;
    cells.at(0).text = std::move(text);
    std::move(subItems.begin(), subItems.end(), cells.begin() + 1);
    return addRow(key, std::move(cells));
}

int ListRowModel::addRow(QString key, Cells&& cells) {
    // One look-up both refuses a key already there and takes the new one.
    int* keyed = nullptr;
    if (!key.isEmpty()) {
        const qsizetype known = keys_.size();
        // operator[] adds an entry when the key is new, so an unchanged size means the key was
        // already there, and its entry is left untouched.
        keyed = &keys_[platform::HashedPath(key)];
        if (keys_.size() == known) {
            return -1;
        }
    }
    const bool placed = placing();
    // skip -1 leaves no row out of the search.
    const int row = placed ? placeFor(cells, -1) : count();
    if (keyed) {
        *keyed = row;
    }
    // Untold rows are only stored: a row placed by sorting may land in the middle and needs an
    // insertion of its own.
    if (appending_ > 0 && !placed) {
        rows_.emplaceBack(std::move(key), QString(), std::move(cells));
        ++untold_;
        return row;
    }
    // The untold rows are announced first so the views' row count matches rows_ before a row goes
    // in at row.
    tellAppended();
    beginInsertRows({}, row, row);
    rows_.emplace(row, std::move(key), QString(), std::move(cells));
    // Each row after the new one moved down by one, so its key entry is rewritten.
    reindex(row + 1, count() - 1);
    endInsertRows();
    return row;
}

void ListRowModel::removeRowAt(int row) {
    tellAppended();
    beginRemoveRows({}, row, row);
    // An empty key is never entered, so removing one finds nothing.
    keys_.remove(platform::HashedPath(rows_.at(row).key));
    rows_.removeAt(row);
    reindex(row, count() - 1);
    ++generation_;
    endRemoveRows();
}

void ListRowModel::removeRowsAt(QList<int> positions) {
    // Descending, duplicates dropped: {2, 5, 3, 5} becomes {5, 3, 2}, removed as row 5, then rows
    // 2 to 3.
    std::sort(positions.begin(), positions.end(), std::greater<>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.isEmpty()) {
        return;
    }
    tellAppended();
    // From the bottom up, a run of neighbouring rows at a time; the keys are counted once.
    for (qsizetype i = 0; i < positions.size();) {
        const int last = positions.at(i);
        int first = last;
        // The run grows while the next position is one below its first row.
        while (++i < positions.size() && positions.at(i) == first - 1) {
            first = positions.at(i);
        }
        beginRemoveRows({}, first, last);
        for (int row = first; row <= last; ++row) {
            keys_.remove(platform::HashedPath(rows_.at(row).key));
        }
        // Working bottom up keeps the positions still to come valid, as only rows below them have
        // gone.
        rows_.remove(first, last - first + 1);
        endRemoveRows();
    }
    // positions.last() is the lowest row removed; every row from there on may have moved up, so
    // one reindex covers all runs.
    reindex(positions.last(), count() - 1);
    ++generation_;
}

void ListRowModel::clear() {
    beginResetModel();
    // The reset tells the views everything afresh, so no rows are left to announce.
    untold_ = 0;
    rows_.clear();
    keys_.clear();
    ++generation_;
    endResetModel();
}

void ListRowModel::reserve(int rows) {
    rows_.reserve(rows);
    keys_.reserve(rows);
}

void ListRowModel::reindex(int first, int last) {
    for (int i = first; i <= last; ++i) {
        if (!rows_.at(i).key.isEmpty()) {
            keys_[platform::HashedPath(rows_.at(i).key)] = i;
        }
    }
}

bool ListRowModel::setKey(int row, const QString& key) {
    Row& changed = rows_[row];
    // The same key returns early, since the look-up below would find this row itself and refuse.
    if (key == changed.key) {
        return true;
    }
    if (!key.isEmpty() && keys_.contains(platform::HashedPath(key))) {
        return false;
    }
    // Removing the old key first frees it; reindex then enters the new one unless it is empty.
    keys_.remove(platform::HashedPath(changed.key));
    changed.key = key;
    reindex(row, row);
    return true;
}

void ListRowModel::exchangeKeys(int a, int b) {
    // Two keys already in the list swap without any clash, so no check is needed; each row's entry
    // is rewritten with its own position.
    std::swap(rows_[a].key, rows_[b].key);
    reindex(a, a);
    reindex(b, b);
}

void ListRowModel::setReadPath(int row, const QString& path) {
    rows_[row].readPath = path;
}

void ListRowModel::setText(int row, const QString& text) {
    setCell(row, 0, {text, std::nullopt});
}

void ListRowModel::setTexts(const QStringList& texts) {
    // The untold rows are announced first because the dataChanged below spans every row.
    tellAppended();
    for (int row = 0; row < count(); ++row) {
        // texts needs an entry for every row.
        rows_[row].cells.at(0) = {texts.at(row), std::nullopt};
    }
    if (count() > 0) {
        emit dataChanged(index(0, 0), index(count() - 1, 0));
    }
    // One full sort instead of moving each changed row in turn; only a sort on the text column is
    // affected.
    if (placing() && sortColumn_ == 0) {
        sortRows();
    }
}

void ListRowModel::setSubItem(int row, int number, const QString& text,
                              std::optional<double> amount) {
    setCell(row, number, {text, amount});
}

void ListRowModel::setCell(int row, int column, Cell cell) {
    tellAppended();
    rows_[row].cells.at(column) = std::move(cell);
    emit dataChanged(index(row, column), index(row, column));
    // Only a change to the sorted column can put a row out of order.
    if (placing() && column == sortColumn_) {
        moveIntoPlace(row);
    }
}

void ListRowModel::addColumn(const QString& caption) {
    Q_ASSERT(captions_.size() <= SubItems);
    const int column = static_cast<int>(captions_.size());
    tellAppended();
    beginInsertColumns({}, column, column);
    captions_.append(caption);
    endInsertColumns();
}

void ListRowModel::removeColumn(int column) {
    Q_ASSERT(column > 0 && column < captions_.size());
    tellAppended();
    beginRemoveColumns({}, column, column);
    captions_.removeAt(column);
    for (Row& row : rows_) {
        // Later cells move left and the last is emptied: removing column 2 moves cells 3 to 7 into
        // 2 to 6 and clears 7.
        std::move(row.cells.begin() + column + 1, row.cells.end(), row.cells.begin() + column);
        row.cells.back() = {};
    }
    if (sortColumn_ == column) {
        // The sorted column is gone, so sorting stops; a sorted column further right drops by one
        // to keep pointing at the same cells.
        sorting_ = false;
    } else if (sortColumn_ > column) {
        --sortColumn_;
    }
    endRemoveColumns();
}

void ListRowModel::setRowDecoration(const QVariant& decoration) {
    tellAppended();
    decoration_ = decoration;
    if (count() > 0) {
        // Only column 0 shows the decoration, as data() returns it there alone.
        emit dataChanged(index(0, 0), index(count() - 1, 0), {Qt::DecorationRole});
    }
}

void ListRowModel::setSortOrder(Qt::SortOrder order) {
    sortOrder_ = order;
    // With sorting off the order is only stored for the next sort.
    if (sorting_) {
        sortRows();
    }
}

void ListRowModel::sortBy(int column) {
    sortColumn_ = column;
    sorting_ = true;
    sortRows();
}

void ListRowModel::settle() {
    // held_ is cleared before sorting so rows changed from here on are placed again.
    held_ = false;
    if (sorting_) {
        sortRows();
    }
}

void ListRowModel::sortOnce(int column) {
    sortColumn_ = column;
    sortRows();
    // sortRows does not look at sorting_, so the sort runs even when sorting was off.
    sorting_ = false;
}

bool ListRowModel::before(const Cells& a, const Cells& b) const {
    const int c = compareCells(a.at(sortColumn_), b.at(sortColumn_));
    // Descending flips the comparison; equal cells come before each other in neither order, so
    // stable sorts and placeFor keep ties in place.
    return sortOrder_ == Qt::AscendingOrder ? c < 0 : c > 0;
}

int ListRowModel::placeFor(const Cells& row, int skip) const {
    // After the rows it ties with, so rows that compare equal keep the order they came in.
    int low = 0;
    // With a row skipped there is one row fewer to search among.
    int high = count() - (skip >= 0 ? 1 : 0);
    while (low < high) {
        const int middle = (low + high) / 2;
        // Positions from skip on read the next row, jumping over the row being placed: with skip
        // 2, middle 2 reads row 3.
        const int at = skip >= 0 && middle >= skip ? middle + 1 : middle;
        // A tie is not before, so low moves past ties: placing 5 among 3, 5, 5, 8 ascending gives
        // position 3.
        if (before(row, rows_.at(at).cells)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

void ListRowModel::moveIntoPlace(int row) {
    const Cells& moved = rows_.at(row).cells;
    // A row already between its neighbours stays put, which spares the search and the move
    // signals.
    const bool afterPrevious = row == 0 || !before(moved, rows_.at(row - 1).cells);
    const bool beforeNext = row == count() - 1 || !before(rows_.at(row + 1).cells, moved);
    if (afterPrevious && beforeNext) {
        return;
    }
    const int to = placeFor(moved, row);
    // Qt takes the destination as a position before the move, so a move down names one past the
    // target: moving row 1 to place 3 passes 4.
    beginMoveRows({}, row, row, {}, to > row ? to + 1 : to);
    rows_.move(row, to);
    // Only the rows between the old and the new place shifted.
    reindex(std::min(row, to), std::max(row, to));
    endMoveRows();
}

void ListRowModel::sortRows() {
    tellAppended();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting positions instead of rows gives the old-to-new map for persistent indexes from the
    // same pass; stable_sort keeps ties in their current order.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return before(rows_.at(a).cells, rows_.at(b).cells); });
    QList<Row> sorted;
    sorted.reserve(rows_.size());
    std::vector<int> newPlace(rows_.size());
    for (int i = 0; i < count(); ++i) {
        sorted.append(rows_.at(order.at(i)));
        // newPlace maps each old position to its new one: order {2, 0, 1} gives newPlace {1, 2,
        // 0}.
        newPlace.at(order.at(i)) = i;
    }
    rows_ = std::move(sorted);
    reindex(0, count() - 1);
    // Persistent indexes, such as the views' selection and current row, must follow their rows
    // before layoutChanged.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    for (const QModelIndex& old : from) {
        to.append(index(newPlace.at(old.row()), old.column()));
    }
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ListRowModel::rowCount(const QModelIndex& parent) const {
    // Untold rows stay hidden from the views until tellAppended announces them.
    return parent.isValid() ? 0 : count() - untold_;
}

int ListRowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant ListRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return rows_.at(index.row()).cells.at(index.column()).text;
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
