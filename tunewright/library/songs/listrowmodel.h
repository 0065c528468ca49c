#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

#include "platform/paths/hashedpath.h"

// The rows of a list view: each row has a unique key, a text (the first column) and seven
// sub-items (the other columns). The views show whichever columns the list has.
//
// Like a list view, the rows can be sorted by one column, ascending or descending. While
// sorting is on, every row added or changed takes its place at once, so a walk over the rows by
// position sees them in the order they are shown.
class ListRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int SubItems = 7;

    // A column's text; sizes and play times also carry the amount they show, which orders
    // them (a column sorted by its characters would put "12.5 MB" before "3.4 MB").
    struct Cell {
        QString text;
        std::optional<double> amount;
    };
    using SubItemCells = std::array<Cell, SubItems>;
    // A whole row's cells: its text first, then its sub-items.
    using Cells = std::array<Cell, SubItems + 1>;

    explicit ListRowModel(const QStringList& columnCaptions, QObject* parent = nullptr);

    // While one lives, the rows that addRow puts at the end are told to the views all at once,
    // when it ends or before anything else that a view shows changes: a fill of thousands of
    // rows tells them once instead of row by row. Rows placed by sorting are told one by one.
    class Appending {
    public:
        explicit Appending(ListRowModel& list) : list_(list) { ++list_.appending_; }
        ~Appending();
        Appending(const Appending&) = delete;
        Appending& operator=(const Appending&) = delete;

    private:
        ListRowModel& list_;
    };

    // Adds a row, at the end or, while sorting is on, at its place; returns its position. -1,
    // and nothing added, when the key is already in the list. An empty key is no key: any
    // number of rows may go without one.
    int addRow(const QString& key, QString text, SubItemCells subItems = {});
    // The same with the row's cells made whole by the caller, which a fill of thousands of rows
    // then moves once, into the row itself.
    int addRow(QString key, Cells&& cells);
    void removeRowAt(int row);
    void clear();
    // Makes room for that many rows in all, so a fill of thousands grows nothing row by row.
    void reserve(int rows);

    int count() const { return static_cast<int>(rows_.size()); }
    // Removes the rows at the given positions, all in one go.
    void removeRowsAt(QList<int> positions);

    int indexOfKey(const QString& key) const { return keys_.value(platform::HashedPath(key), -1); }
    QString key(int row) const { return rows_.at(row).key; }
    // Gives the row another key; false, and nothing changed, when another row holds it.
    bool setKey(int row, const QString& key);
    void exchangeKeys(int a, int b);
    // The path a row's song was read with from a playlist line that names no drive
    // ("2019\a.mp3"): its key cannot give it back. A command that re-keys such a row carries
    // it over, so the row is saved as it was read.
    QString readPath(int row) const { return rows_.at(row).readPath; }
    void setReadPath(int row, const QString& path);
    const QString& text(int row) const { return rows_.at(row).cells.at(0).text; }
    void setText(int row, const QString& text);
    // Every row's text at once, in row order; the rows are sorted again only afterwards.
    void setTexts(const QStringList& texts);
    // Sub-items are numbered 1 to 7, as the columns after the first.
    QString subItem(int row, int number) const { return rows_.at(row).cells.at(number).text; }
    const Cell& subItemCell(int row, int number) const { return rows_.at(row).cells.at(number); }
    void setSubItem(int row, int number, const QString& text,
                    std::optional<double> amount = std::nullopt);
    void setSubItemCell(int row, int number, const Cell& cell) { setCell(row, number, cell); }

    QStringList columnCaptions() const { return captions_; }
    // A column added at the end shows whatever its sub-item holds: nothing, since removing a
    // column removes its texts and moves those of the columns after it one to the left.
    void addColumn(const QString& caption);
    void removeColumn(int column);
    // What every row shows as its picture (an icon, given by the window that shows the list).
    void setRowDecoration(const QVariant& decoration);

    // The sort: a column, an order, and whether sorting is on. The order is kept while sorting
    // is off; changing it while sorting is on sorts the rows again.
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    void setSortOrder(Qt::SortOrder order);
    // Sorts the rows by the column now and keeps them sorted.
    void sortBy(int column);
    // Sorts the rows by the column now; rows added later go at the end.
    void sortOnce(int column);
    void stopSorting() { sorting_ = false; }
    // From here on rows added or changed stay where they are put, until settle() lets a sorted
    // list place them all at once: a command that rebuilds or exchanges rows sorts them once.
    void holdPlacing() { held_ = true; }
    void settle();

    // Grows each time rows go away (a removal or a clear), so a pass that lets window messages
    // run can tell that the rows it was walking are no longer the same.
    quint64 generation() const { return generation_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        QString key;
        QString readPath;
        Cells cells;
    };
    // Tells the views of the rows appended and not told yet.
    void tellAppended();
    void reindex(int first, int last);
    void setCell(int row, int column, Cell cell);
    bool placing() const { return sorting_ && !held_; }
    bool before(const Cells& a, const Cells& b) const;
    // The position a row takes among the others, the row at skip left out.
    int placeFor(const Cells& row, int skip) const;
    void moveIntoPlace(int row);
    void sortRows();

    QStringList captions_;
    QList<Row> rows_;
    QHash<platform::HashedPath, int> keys_;
    QVariant decoration_;
    quint64 generation_ = 0;
    int sortColumn_ = 0;
    // Every sort command flips the order before it sorts: the first one sorts ascending.
    Qt::SortOrder sortOrder_ = Qt::DescendingOrder;
    bool sorting_ = false;
    bool held_ = false;
    int appending_ = 0;
    // The rows at the end that the views were not told of yet: they see the others only.
    int untold_ = 0;
};
