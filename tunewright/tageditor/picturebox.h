#pragma once

#include <QLabel>

#include "platform/picture.h"

// An image box: shows its picture scaled into the box and keeps the picture itself, bytes and
// all, for writing back.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    const platform::Picture& picture() const { return picture_; }
    // A null picture empties the box.
    void setPicture(const platform::Picture& picture);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void showPicture();

    platform::Picture picture_;
};
