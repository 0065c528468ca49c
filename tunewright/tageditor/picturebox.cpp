#include "tunewright/tageditor/picturebox.h"

#include <QPixmap>

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

void PictureBox::setPicture(const platform::Picture& picture) {
    picture_ = picture;
    changed_ = false;
    showPicture();
}

void PictureBox::changePicture(const platform::Picture& picture) {
    setPicture(picture);
    changed_ = true;
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    showPicture();
}

void PictureBox::showPicture() {
    if (picture_.isNull()) {
        clear();
        return;
    }
    setPixmap(QPixmap::fromImage(picture_.image())
                  .scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
