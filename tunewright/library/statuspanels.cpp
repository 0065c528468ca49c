/*
 * Builds a status bar of four sunken label panels, each at least 2540 twips wide. Only the first
 * panel takes stretch and is left-aligned; the others keep their width and center their text.
 */
#include "tunewright/library/statuspanels.h"

#include "tunewright/library/twips.h"

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusBar1.Panel%1").arg(i + 1));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(Twips(2540));
        label->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        addWidget(label, i == 0 ? 1 : 0);
        panels_.at(i) = label;
    }
}
