#pragma once

#include <QLabel>

#include "platform/picture/picture.h"

// An image box: shows its picture scaled into the box and keeps the picture itself, bytes and
// all, for writing back.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    const platform::Picture& picture() const { return picture_; }
    // Shows a song's picture as it was read; a null picture empties the box. The box then
    // counts as untouched.
    void setPicture(const platform::Picture& picture);
    // The user's own choice, a new picture or none.
    void changePicture(const platform::Picture& picture);
    // Whether the user chose since the song was read: an empty box may stand for a picture
    // that cannot be shown, which must not be lost unless the user asks.
    bool changed() const { return changed_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void showPicture();

    platform::Picture picture_;
    bool changed_ = false;
};
