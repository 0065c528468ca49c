/*
 * Shows property sheets through QtPropertySheet, taking each window icon from the pictures
 * callable given at construction, looked up by the header's hIcon.
 */
#pragma once

#include <functional>

#include "platform/prompts/propertysheets.h"
#include "platform/ui/qtnotifyicons.h"

namespace platform {

// The sheet shown modally.
class QtPropertySheets : public PropertySheets {
public:
    explicit QtPropertySheets(QtNotifyIcons::Pictures pictures) : pictures_(std::move(pictures)) {}
    void show(const PropSheetHeader& header) override;

private:
    QtNotifyIcons::Pictures pictures_;
};

}  // namespace platform
