/*
 * When the text is wider than the contents rect less the margins, the panel draws the frame and an
 * elided copy itself; otherwise QLabel paints as usual with its own alignment.
 */
#include "tunewright/library/controls/statuspanel.h"

#include <QPainter>
#include <QStyle>

void StatusPanel::paintEvent(QPaintEvent* e) {
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (fontMetrics().horizontalAdvance(text()) <= room.width()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    // The elided text is always drawn left-aligned and vertically centred, and the label's stored
    // text is left unchanged.
    style()->drawItemText(&painter, room, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          shown, foregroundRole());
}
