/*
 * Forwards each mouse press and double click on the watched widgets to one handler, with the
 * button and the global position.
 */
#include "tunewright/mainwindow/mousedownfilter.h"

#include <QMouseEvent>

MouseDownFilter::MouseDownFilter(QObject* parent, Handler handler)
    : QObject(parent), handler_(std::move(handler)) {}

void MouseDownFilter::watch(QObject* widget) {
    widget->installEventFilter(this);
}

bool MouseDownFilter::eventFilter(QObject* watched, QEvent* e) {
    // The second press of a double click is a press too.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        const auto* press = static_cast<QMouseEvent*>(e);
        handler_(press->button(), press->globalPosition().toPoint());
    }
    // The base filter returns false, so the widget still handles the press.
    return QObject::eventFilter(watched, e);
}
