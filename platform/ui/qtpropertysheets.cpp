/*
 * Shows one header's sheet modally; the sheet and its pages are destroyed when exec returns.
 */
#include "platform/ui/qtpropertysheets.h"

#include "platform/ui/qtpropertysheet.h"

namespace platform {

void QtPropertySheets::show(const PropSheetHeader& header) {
    QtPropertySheet sheet(header, pictures_(header.hIcon));
    sheet.exec();
}

}  // namespace platform
