/*
 * Draws a 16-pixel icon at run time: a rounded tile filled with the given colour and edged in a
 * darker shade, with the caption's first character centred on it in bold white.
 */
#include "tunewright/library/controls/toolbarpictures.h"

#include <QPainter>
#include <QPixmap>

QIcon ToolbarPicture(const QString& caption, const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker(150));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, caption.left(1));
    return QIcon(pixmap);
}
