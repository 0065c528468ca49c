/*
 * Builds the real QtPropertySheet for each show call and records its title, icon id and tab titles
 * in shown. whileOpen then gets the live sheet. The sheet is a local, so it is gone when show
 * returns and whileOpen must not keep it.
 */
#include "tests/support/scriptedsheets.h"

#include <QTabWidget>

ScriptedSheets::ScriptedSheets() {
    platform::setPropertySheets(this);
}

ScriptedSheets::~ScriptedSheets() {
    platform::setPropertySheets(nullptr);
}

void ScriptedSheets::show(const platform::PropSheetHeader& header) {
    platform::QtPropertySheet sheet(header, QIcon());
    Sheet seen{sheet.windowTitle(), header.hIcon, {}};
    for (int i = 0; i < sheet.tabs()->count(); ++i) {
        seen.tabs << sheet.tabs()->tabText(i);
    }
    shown << seen;
    if (whileOpen) {
        whileOpen(sheet);
    }
}
