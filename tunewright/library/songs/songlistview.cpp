#include "tunewright/library/songs/songlistview.h"

#include <QHeaderView>
#include <algorithm>

#include "tunewright/library/songs/keyboardrowview.h"
#include "tunewright/library/songs/rowpicturedelegate.h"

namespace {
constexpr int NameColumn = 1;
constexpr int LargeIcon = 32;
constexpr int SmallIcon = 16;
constexpr int LargeIconCell = 100;  // the width of a name below its large picture
constexpr int SmallIconCell = 160;  // the width of a name beside its small picture
constexpr int CellPadding = 6;
}  // namespace

SongListView::SongListView(const QString& name, const QStringList& columnCaptions, QWidget* parent)
    : QStackedWidget(parent),
      rows_(columnCaptions, this),
      table_(new KeyboardRowView<QTreeView>([this](int row) { emit itemClick(row); }, this)),
      icons_(new KeyboardRowView<QListView>([this](int row) { emit itemClick(row); }, this)) {
    setObjectName(name);
    table_->setObjectName(name + QLatin1String(".table"));
    icons_->setObjectName(name + QLatin1String(".icons"));
    table_->setModel(&rows_);
    table_->setRootIsDecorated(false);
    table_->setUniformRowHeights(true);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->header()->setStretchLastSection(false);
    table_->header()->setSectionsClickable(true);
    icons_->setModel(&rows_);
    // The icon views show each row's file name under its picture; the table keeps the number.
    icons_->setModelColumn(NameColumn);
    icons_->setItemDelegate(new RowPictureDelegate(icons_));
    icons_->setSelectionModel(table_->selectionModel());
    icons_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    icons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    icons_->setResizeMode(QListView::Adjust);
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(table_), static_cast<QAbstractItemView*>(icons_)}) {
        connect(view, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& row) { emit itemClick(row.row()); });
    }
    addWidget(table_);
    addWidget(icons_);
    setMode(Mode::Report);
}

QList<int> SongListView::selectedRows() const {
    QList<int> rows;
    for (const QItemSelectionRange& range : table_->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.append(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void SongListView::setMode(Mode mode) {
    mode_ = mode;
    switch (mode) {
        case Mode::Report:
            setCurrentWidget(table_);
            return;
        case Mode::LargeIcon: {
            // Large pictures with their names below, two lines at most, in rows of equal cells.
            const int names = 2 * icons_->fontMetrics().height();
            showIcons(QListView::IconMode, QListView::LeftToRight, LargeIcon,
                      {LargeIconCell, LargeIcon + names + CellPadding});
            break;
        }
        case Mode::SmallIcon:
            // Small pictures with their names beside them, in rows of equal cells.
            showIcons(
                QListView::ListMode, QListView::LeftToRight, SmallIcon,
                {SmallIconCell, std::max(SmallIcon, icons_->fontMetrics().height()) + CellPadding});
            break;
        case Mode::List:
            // A column of small pictures with their names, as many columns as it takes.
            showIcons(QListView::ListMode, QListView::TopToBottom, SmallIcon, {});
            break;
    }
    setCurrentWidget(icons_);
}

void SongListView::showIcons(QListView::ViewMode view, QListView::Flow flow, int iconSize,
                             const QSize& cell) {
    // The flow is set each time: a view mode brings its own flow only until one is set.
    icons_->setViewMode(view);
    icons_->setFlow(flow);
    icons_->setWrapping(true);
    icons_->setIconSize({iconSize, iconSize});
    icons_->setGridSize(cell);
    icons_->setWordWrap(view == QListView::IconMode);
}
