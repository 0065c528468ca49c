#pragma once

#include <QListView>
#include <QStackedWidget>
#include <QStringList>
#include <QTreeView>

#include "tunewright/library/songs/listrowmodel.h"

// A list view over keyed rows, shown as large icons, small icons, a list or a table with a
// header, like the lists of the main window. A row chosen with the keyboard counts as clicked,
// as in the system's list control.
class SongListView : public QStackedWidget {
    Q_OBJECT
public:
    enum class Mode { LargeIcon, SmallIcon, List, Report };

    SongListView(const QString& name, const QStringList& columnCaptions, QWidget* parent);

    ListRowModel& rows() { return rows_; }
    const ListRowModel& rows() const { return rows_; }
    QTreeView* table() const { return table_; }
    QListView* icons() const { return icons_; }

    // The positions of the selected rows in row order; a row counts by any of its cells (the
    // icon views select the file name's cell alone).
    QList<int> selectedRows() const;

    Mode mode() const { return mode_; }
    void setMode(Mode mode);

    int columnWidth(int column) const { return table_->columnWidth(column); }
    void setColumnWidth(int column, int width) { table_->setColumnWidth(column, width); }

signals:
    // A row clicked, or chosen with the keyboard.
    void itemClick(int row);

private:
    // An empty cell lets each name take its own width.
    void showIcons(QListView::ViewMode view, QListView::Flow flow, int iconSize, const QSize& cell);

    ListRowModel rows_;
    QTreeView* table_;
    QListView* icons_;
    Mode mode_ = Mode::Report;
};
