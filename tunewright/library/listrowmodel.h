#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <array>

// The rows of a list view: each row has a unique key, a text (the first column) and seven
// sub-items (the other columns). The views show whichever columns the list has.
class ListRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int SubItems = 7;

    explicit ListRowModel(const QStringList& columnCaptions, QObject* parent = nullptr);

    // Adds a row at the end; -1, and nothing added, when the key is already in the list. An
    // empty key is no key: any number of rows may go without one.
    int addRow(const QString& key, const QString& text);
    void removeRowAt(int row);
    void clear();

    int count() const { return static_cast<int>(rows_.size()); }
    int indexOfKey(const QString& key) const { return keys_.value(key, -1); }
    QString key(int row) const { return rows_.at(row).key; }
    QString text(int row) const { return rows_.at(row).text; }
    void setText(int row, const QString& text);
    // Sub-items are numbered 1 to 7, as the columns after the first.
    QString subItem(int row, int number) const { return rows_.at(row).subItems.at(number - 1); }
    void setSubItem(int row, int number, const QString& text);

    QStringList columnCaptions() const { return captions_; }
    void setColumnCaptions(const QStringList& captions);
    // What every row shows as its picture (an icon, given by the window that shows the list).
    void setRowDecoration(const QVariant& decoration);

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
        QString text;
        std::array<QString, SubItems> subItems;
    };
    void reindexFrom(int row);

    QStringList captions_;
    QList<Row> rows_;
    QHash<QString, int> keys_;
    QVariant decoration_;
    quint64 generation_ = 0;
};
