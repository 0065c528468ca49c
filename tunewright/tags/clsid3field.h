#pragma once

#include <QtGlobal>

// One field of a library frame, as the library reports it.
struct clsID3Field {
    qint32 eFieldID = 0;  // the library's field identifier, 1 to 24
    qint32 lTextItemCnt = 0;
    qint32 lSize = 0;
};
