/*
 * Shows one row model in two views stacked on one widget: a tree view for the report mode and a
 * list view for the icon and list modes. Both views share the table's selection model, so a
 * selection made in one still holds after setMode switches to the other. setMode picks the view
 * and, for the list view, its layout and icon size.
 */
#include "tunewright/library/songlistview.h"

#include <QHeaderView>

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
    icons_->setModel(&rows_);
    // This must follow both setModel calls, since setting a model gives a view a new selection
    // model of its own.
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
            // Return rather than break: the table needs no icon settings, and the list view must
            // not be made current below.
            return;
        case Mode::LargeIcon:
            icons_->setViewMode(QListView::IconMode);
            icons_->setIconSize({32, 32});
            break;
        case Mode::SmallIcon:
            icons_->setViewMode(QListView::IconMode);
            icons_->setIconSize({16, 16});
            break;
        case Mode::List:
            icons_->setViewMode(QListView::ListMode);
            icons_->setFlow(QListView::TopToBottom);
            icons_->setWrapping(true);
            icons_->setIconSize({16, 16});
            break;
    }
    setCurrentWidget(icons_);
}
