/*
 * Hands out the program's one tag object, a function-local static.
 */
#include "tunewright/tags/currenttag.h"

clsID3MP3& CurrentTag() {
    static clsID3MP3 tag;
    return tag;
}
