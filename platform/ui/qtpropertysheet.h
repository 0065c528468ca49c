#pragma once

#include <QDialog>
#include <QIcon>

#include "platform/prompts/propsheetheader.h"

class QTabWidget;

namespace platform {

// The property sheet of a header: "<caption> Properties" with the header's icon, one tab a
// page (titled by the page's window title), OK, Cancel and Apply. OK and Apply send each page
// kPageApplyEvent; Cancel closes without it. The sheet owns the pages.
class QtPropertySheet : public QDialog {
    Q_OBJECT
public:
    QtPropertySheet(const PropSheetHeader& header, const QIcon& icon);
    QTabWidget* tabs() const { return tabs_; }

private:
    void applyPages();

    QTabWidget* tabs_;
};

}  // namespace platform
