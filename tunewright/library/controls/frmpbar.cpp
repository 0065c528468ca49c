/*
 * Builds the frameless tool window with its bar and label from twip measures, which Twips and
 * TwipsRect convert to pixels.
 */
#include "tunewright/library/controls/frmpbar.h"

#include "tunewright/library/controls/twips.h"

frmPBar::frmPBar(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint),
      Pbar(new QProgressBar(this)),
      Label1(new QLabel(this)) {
    setObjectName(QStringLiteral("frmPBar"));
    setFixedSize(Twips(3840), Twips(795));
    // Placed at a fixed spot given in twips rather than centred.
    move(Twips(5580), Twips(5760));
    Pbar->setObjectName(QStringLiteral("Pbar"));
    // The range of 0 to 100 matches the percentages that callers pass.
    Pbar->setRange(0, 100);
    Pbar->setGeometry(TwipsRect(0, 0, 3855, 375));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipsRect(960, 480, 1815, 255));
}
