#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

// The progress window of long work: a bar from 0 to 100 and a label that stays empty. It is
// not centred but stands at its own place on the screen.
class frmPBar : public QWidget {
    Q_OBJECT
public:
    explicit frmPBar(QWidget* owner);

    QProgressBar* Pbar;
    QLabel* Label1;
};
