#pragma once

#include <QHash>
#include <QObject>
#include <QRect>

class QWidget;

// The places that the window's layout and its resize rule give the controls, each in its
// container's pixels, and the controls shown there. A container shows its controls inside its
// contents area: where its frame or caption takes more room than the layout left for it, all of
// its controls move in by the same step, so that they keep their distances; a control that would
// still reach past the far edges is cut there. So no control leaves its container, whatever the
// container's size, font or style.
class LaidOutPlaces : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Takes the geometry of each control now in the container as its place, and keeps the
    // controls inside the container's contents area from now on.
    void adopt(QWidget* container);

    QRect place(const QWidget* control) const { return places_.value(control); }
    void setPlace(QWidget* control, const QRect& place);
    void move(QWidget* control, int left, int top);
    void resize(QWidget* control, int width, int height);
    void setWidth(QWidget* control, int width);
    void setHeight(QWidget* control, int height);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Shows the container's controls at their places, moved and cut to its contents area.
    void fit(QWidget* container);

    QHash<const QWidget*, QRect> places_;
};
