/*
 * Remembers each control's intended rectangle and applies it through fit whenever its container is
 * resized or its contents rect changes. adopt records the current geometry of direct, non-window
 * children and installs the filter. The setters change a remembered place and refit the control's
 * parent. fit moves all of a container's remembered controls by one common step so the nearest
 * reaches the contents area, then clips each control at the area's right and bottom edges.
 */
#include "tunewright/library/controls/laidoutplaces.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <climits>

void LaidOutPlaces::adopt(QWidget* container) {
    for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow()) {
            // Child windows are skipped; only embedded controls get places.
            places_.insert(control, control->geometry());
        }
    }
    container->installEventFilter(this);
    fit(container);
}

void LaidOutPlaces::setPlace(QWidget* control, const QRect& place) {
    places_.insert(control, place);
    // The whole parent is refitted because the common step depends on every control's place.
    fit(control->parentWidget());
}

void LaidOutPlaces::move(QWidget* control, int left, int top) {
    // Translating by the difference keeps the size: place (10,10,50,20) moved to (30,5) becomes
    // (30,5,50,20).
    setPlace(control, place(control).translated(QPoint(left, top) - place(control).topLeft()));
}

void LaidOutPlaces::resize(QWidget* control, int width, int height) {
    setPlace(control, QRect(place(control).topLeft(), QSize(width, height)));
}

void LaidOutPlaces::setWidth(QWidget* control, int width) {
    resize(control, width, place(control).height());
}

void LaidOutPlaces::setHeight(QWidget* control, int height) {
    resize(control, place(control).width(), height);
}

bool LaidOutPlaces::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Resize || e->type() == QEvent::ContentsRectChange) {
        fit(static_cast<QWidget*>(watched));
    }
    // The event is passed on unchanged; the filter only reacts to it.
    return QObject::eventFilter(watched, e);
}

void LaidOutPlaces::fit(QWidget* container) {
    QList<QWidget*> controls;
    // With no remembered controls, nearest stays at INT_MAX, the step clamps to 0 and nothing is
    // moved.
    QPoint nearest(INT_MAX, INT_MAX);
    for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (places_.contains(control)) {
            controls.append(control);
            nearest.setX(std::min(nearest.x(), places_.value(control).left()));
            nearest.setY(std::min(nearest.y(), places_.value(control).top()));
        }
    }
    const QRect area = container->contentsRect();
    // The step only moves controls inward: contents left 4 and nearest left 2 give a step of 2; a
    // nearest left of 8 gives 0.
    const QPoint step(std::max(0, area.left() - nearest.x()),
                      std::max(0, area.top() - nearest.y()));
    for (QWidget* control : controls) {
        const QRect wanted = places_.value(control).translated(step);
        // The width comes from the clipped right edge: left 100, right 199 and area right 149 give
        // a width of 50, and a control starting past the edge gets 0.
        control->setGeometry(
            wanted.left(), wanted.top(),
            std::max(0, std::min(wanted.right(), area.right()) - wanted.left() + 1),
            std::max(0, std::min(wanted.bottom(), area.bottom()) - wanted.top() + 1));
    }
}
