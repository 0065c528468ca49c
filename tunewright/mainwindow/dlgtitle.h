#pragma once

#include <QLabel>
#include <QWidget>

// The splash window shown while the main window loads: one picture, no border, no caption.
class dlgTitle : public QWidget {
    Q_OBJECT
public:
    explicit dlgTitle(QWidget* owner);

    QLabel* Image1;
};
