/*
 * Swaps the two rows' cells from column 1 on, along with their keys and read paths, while placing
 * is held. Column 0, the row number, stays where it is.
 */
#include "tunewright/library/playlistedit/rowexchange.h"

void ExchangeRows(ListRowModel& list, int a, int b) {
    list.holdPlacing();
    for (int item = 1; item < list.columnCount(); ++item) {
        const ListRowModel::Cell cellOfA = list.subItemCell(a, item);
        list.setSubItemCell(a, item, list.subItemCell(b, item));
        list.setSubItemCell(b, item, cellOfA);
    }
    list.exchangeKeys(a, b);
    const QString readPathOfA = list.readPath(a);
    list.setReadPath(a, list.readPath(b));
    list.setReadPath(b, readPathOfA);
    list.settle();
}
