/*
 * Pushes the wait cursor on construction and pops it on destruction, so nested instances stack on
 * Qt's override-cursor stack.
 */
#include "tunewright/library/controls/busypointer.h"

#include <QApplication>

BusyPointer::BusyPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer() {
    QApplication::restoreOverrideCursor();
}
