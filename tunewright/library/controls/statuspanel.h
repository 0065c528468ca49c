#pragma once

#include <QLabel>

// One panel of the status bar: a text that does not fit is cut at its end, with an ellipsis,
// wherever the panel aligns a text that fits.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override;
};
