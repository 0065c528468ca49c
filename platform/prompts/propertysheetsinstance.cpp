/*
 * Both functions below reach the property sheet service through the same Installed<PropertySheets>
 * slot.
 */
#include "platform/prompts/installed.h"
#include "platform/prompts/propertysheets.h"

namespace platform {

PropertySheets& propertySheets() {
    return Installed<PropertySheets>::get();
}

void setPropertySheets(PropertySheets* replacement) {
    Installed<PropertySheets>::set(replacement);
}

}  // namespace platform
