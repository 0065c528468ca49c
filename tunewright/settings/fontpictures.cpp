/*
 * Draws the four language pictures in code, each a rounded badge in its own colour with a white
 * tick stroked across it. Each picture is 480 by 375 twips, the size of the Picture1 labels, and
 * its badge is inset 2 pixels from the edges.
 */
#include "tunewright/settings/fontpictures.h"

#include <QPainter>
#include <QPainterPath>

#include "tunewright/library/controls/twips.h"

std::array<QPixmap, 4> FontPictures() {
    const QColor colours[] = {QColor(0xC6, 0x28, 0x28), QColor(0x2E, 0x7D, 0x32),
                              QColor(0x15, 0x65, 0xC0), QColor(0x6A, 0x1B, 0x9A)};
    std::array<QPixmap, 4> pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        QPixmap picture(Twips(480), Twips(375));
        // A transparent fill, so the corners outside the rounded badge show the dialog behind.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF badge = QRectF(picture.rect()).adjusted(2, 2, -2, -2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours[i]);
        painter.drawRoundedRect(badge, 4, 4);
        QPainterPath tick;
        // The tick starts a quarter of the way across at mid-height.
        tick.moveTo(badge.left() + badge.width() * 0.25, badge.center().y());
        tick.lineTo(badge.left() + badge.width() * 0.45, badge.bottom() - badge.height() * 0.25);
        tick.lineTo(badge.right() - badge.width() * 0.2, badge.top() + badge.height() * 0.25);
        painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
        pictures.at(i) = picture;
    }
    return pictures;
}
