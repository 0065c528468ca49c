#pragma once

#include <QDialog>
#include <QList>
#include <QPushButton>

#include "tunewright/library/songs/songlistview.h"
#include "tunewright/tags/clsid3frame.h"

// "ID3 Frame Viewer": every frame the tag object holds for a file, one row each.
class frmframeview : public QDialog {
    Q_OBJECT
public:
    explicit frmframeview(QWidget* owner);

    // No rows, and the columns in equal widths.
    void clearFrames();
    // A row per frame, numbered from 1 in store order.
    void listFrames(const QList<clsID3Frame>& frames);

    SongListView* lvID3v2;
    QPushButton* OKButton;
};
