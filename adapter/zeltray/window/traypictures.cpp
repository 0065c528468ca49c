/*
 * Paints the tray icons on demand: each known id gets the grey drive with its light, then either a
 * green arrow (128, 145) or a green circle holding a white cross (146) or an hourglass (150).
 */
#include "adapter/zeltray/window/traypictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 16;
const QColor kGreen(0, 150, 40);

void DrawDrive(QPainter& p) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(1, 7, 13, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 200, 90));
    p.drawRect(11, 11, 2, 2);  // the drive's light
}

void DrawArrow(QPainter& p) {
    QPainterPath arrow;
    arrow.moveTo(8, 0);
    arrow.lineTo(13, 5);
    arrow.lineTo(10, 5);
    arrow.lineTo(10, 8);
    arrow.lineTo(6, 8);
    arrow.lineTo(6, 5);
    arrow.lineTo(3, 5);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPath(arrow);
}

void DrawCircle(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(7, 0, 9, 9);
    // Leaves this white pen set for DrawCross, which sets none of its own, so the cross must be
    // drawn right after the circle.
    p.setPen(QPen(Qt::white, 1.5));
}

void DrawCross(QPainter& p) {
    p.drawLine(QPointF(9.5, 2.5), QPointF(13.5, 6.5));
    p.drawLine(QPointF(13.5, 2.5), QPointF(9.5, 6.5));
}

void DrawHourglass(QPainter& p) {
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(9.5, 2), QPointF(13.5, 2));
    p.drawLine(QPointF(9.5, 7), QPointF(13.5, 7));
    p.drawLine(QPointF(9.5, 2), QPointF(13.5, 7));
    p.drawLine(QPointF(13.5, 2), QPointF(9.5, 7));
}

}  // namespace

QIcon TrayIconPicture(int id) {
    // Any other id returns an empty icon and draws nothing.
    if (id != 128 && id != 145 && id != 146 && id != 150) {
        return {};
    }
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's contents are undefined; the transparent fill keeps the corners around the
    // drive see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawDrive(p);
    if (id == 146 || id == 150) {
        DrawCircle(p);
        if (id == 146) {
            DrawCross(p);
        } else {
            DrawHourglass(p);
        }
    } else {
        DrawArrow(p);
    }
    p.end();
    return QIcon(pixmap);
}
