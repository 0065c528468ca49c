#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/picture/picture.h"
#include "tunewright/tags/clsid3field.h"

class ID3_Frame;

// One frame of a file's tag as the tag object holds it, with the marks that tell the next save
// what to do with it.
class clsID3Frame {
public:
    qint32 eType = 0;   // a kind of the frame table
    QVariant vValue;    // text; a 32-bit number for the play counter
    qint32 lIndex = 0;  // 1-based place given in the store
    QString sDescription;
    platform::Picture Picture;  // of a picture frame
    bool bDeleted = false;
    bool bNew = false;
    bool bChanged = false;
    QString vLanguage;
    // The owner of a UFID, PRIV, AENC, ENCR or GRID frame, the e-mail of a POPM: with kind,
    // descriptor and language, what tells apart the frames of a kind that a tag may repeat.
    QString sOwner;
    bool bDupe = false;  // the same key and value as a later frame
    QList<clsID3Field> colFields;

    void Delete() { bDeleted = true; }
    QString FrameAbbr() const;
    QString FrameTitle() const;
    // Describes the fields the library frame has, in identifier order.
    void Load(const ID3_Frame& lFrame);
};
