#pragma once

#include "platform/prompts/propsheetheader.h"

namespace platform {

// Shows a modal property sheet, one tab a page of the header, with OK, Cancel and Apply (OK
// and Apply have the pages write); returns when it has closed. The sheet takes the pages and
// destroys them when it closes.
class PropertySheets {
public:
    virtual ~PropertySheets() = default;
    virtual void show(const PropSheetHeader& header) = 0;
};

PropertySheets& propertySheets();
// Installs the service to use from now on (the program the Qt one, a test a scripted one).
void setPropertySheets(PropertySheets* replacement);

}  // namespace platform
