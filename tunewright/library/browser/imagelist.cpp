/*
 * Every add or clear emits changed, even a clear of a list that is already empty.
 */
#include "tunewright/library/browser/imagelist.h"

void ImageList::add(const QString& picture) {
    pictures_.append(picture);
    emit changed();
}

void ImageList::clear() {
    pictures_.clear();
    emit changed();
}
