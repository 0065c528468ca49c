/*
 * Builds four sunken labels in the status bar, each holding a hidden picture label at its left
 * edge. Panel numbers 1 to 4 index both arrays at number minus one, so any other number throws
 * from at().
 */
#include "tunewright/library/controls/statuspanels.h"

#include <QHBoxLayout>

#include "tunewright/library/controls/twips.h"

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusBar1.Panel%1").arg(i + 1));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(Twips(2540));
        label->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // Only the first panel has stretch 1, so it takes the spare width, while the others stay
        // at their minimum of 2540 twips or more.
        addWidget(label, i == 0 ? 1 : 0);
        panels_.at(i) = label;
        auto* picture = new QLabel(label);
        picture->setObjectName(label->objectName() + QLatin1String(".Picture"));
        picture->hide();
        // A layout inside the label keeps the picture 3 pixels from the left with a stretch after
        // it, whatever alignment the label's own text has.
        auto* row = new QHBoxLayout(label);
        row->setContentsMargins(3, 0, 0, 0);
        row->addWidget(picture);
        row->addStretch();
        pictures_.at(i) = picture;
    }
}

void StatusPanels::setPicture(int panel, const QIcon& picture) {
    constexpr int Side = 16;
    QLabel* shown = pictures_.at(panel - 1);
    shown->setPixmap(picture.pixmap(Side, Side));
    // The pixmap is set even for a null icon, which is then hidden; hasPicture reads this
    // visibility.
    shown->setVisible(!picture.isNull());
}
