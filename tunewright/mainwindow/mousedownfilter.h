#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

// Tells of every mouse button pressed on the widgets it watches, before they handle the press.
class MouseDownFilter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(Qt::MouseButton button, const QPoint& globalPos)>;

    MouseDownFilter(QObject* parent, Handler handler);
    void watch(QObject* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Handler handler_;
};
