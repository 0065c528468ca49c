/*
 * Builds a modal tabbed dialog from a property-sheet header and sends OK and Apply to every page
 * as an event. The constructor makes a tab of each page that is a QWidget, wires the buttons and
 * sizes the window. applyPages is the only path by which pages learn to commit.
 */
#include "platform/ui/qtpropertysheet.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace platform {

QtPropertySheet::QtPropertySheet(const PropSheetHeader& header, const QIcon& icon)
    : QDialog(qobject_cast<QWidget*>(header.hwndParent.data())), tabs_(new QTabWidget(this)) {
    setWindowTitle(header.dwFlags & PropSheetHeader::PSH_PROPTITLE
                       ? header.pszCaption + QStringLiteral(" Properties")
                       : header.pszCaption);
    setWindowIcon(icon);
    for (quint32 i = 0; i < header.nPages; ++i) {
        if (auto* page = qobject_cast<QWidget*>(static_cast<QObject*>(header.phpage[i]))) {
            tabs_->addTab(page, page->windowTitle());
        }
    }
    tabs_->setCurrentIndex(int(header.nStartPage));
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    // Pages apply before accept(), so they have committed by the time exec() returns.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        applyPages();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The Apply role does not emit accepted, so its button is wired through its own clicked
    // signal.
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &QtPropertySheet::applyPages);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    // Wide enough for its title beside the frame's icon and buttons.
    constexpr int kFrameParts = 160;
    resize(qMax(sizeHint().width(), fontMetrics().horizontalAdvance(windowTitle()) + kFrameParts),
           sizeHint().height());
}

void QtPropertySheet::applyPages() {
    for (int i = 0; i < tabs_->count(); ++i) {
        QEvent apply(kPageApplyEvent);
        QCoreApplication::sendEvent(tabs_->widget(i), &apply);
    }
}

}  // namespace platform
