#include "tunewright/library/songs/songlistview.h"

#include <QHeaderView>

#include "tunewright/library/songs/rowpicturedelegate.h"

namespace {
constexpr int NameColumn = 1;
}

SongListView::SongListView(const QString& name, const QStringList& columnCaptions, QWidget* parent)
    : QStackedWidget(parent),
      rows_(columnCaptions, this),
      table_(new QTreeView(this)),
      icons_(new QListView(this)) {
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
    addWidget(table_);
    addWidget(icons_);
    setMode(Mode::Report);
}

void SongListView::setMode(Mode mode) {
    mode_ = mode;
    switch (mode) {
        case Mode::Report:
            setCurrentWidget(table_);
            return;
        case Mode::LargeIcon:
            showIcons(QListView::IconMode, QListView::LeftToRight, 32);
            break;
        case Mode::SmallIcon:
            showIcons(QListView::IconMode, QListView::LeftToRight, 16);
            break;
        case Mode::List:
            showIcons(QListView::ListMode, QListView::TopToBottom, 16);
            break;
    }
    setCurrentWidget(icons_);
}

void SongListView::showIcons(QListView::ViewMode view, QListView::Flow flow, int iconSize) {
    // The flow is set each time: a view mode brings its own flow only until one is set.
    icons_->setViewMode(view);
    icons_->setFlow(flow);
    icons_->setWrapping(true);
    icons_->setIconSize({iconSize, iconSize});
}
