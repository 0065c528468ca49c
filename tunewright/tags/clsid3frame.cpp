/*
 * Names a frame by looking up its kind in ID3FrameInfo, column 1 for the abbreviation and column 2
 * for the title, with empty text when there is none. Load tries each field identifier from
 * ID3FN_TEXTENC up to ID3FN_LASTFIELDID and records those the library frame has.
 */
#include "tunewright/tags/clsid3frame.h"

#include <id3/field.h>
#include <id3/id3lib_frame.h>

#include "tunewright/tags/id3frameinfo.h"

QString clsID3Frame::FrameAbbr() const {
    return ID3FrameInfo(eType, 1).value_or(QString());
}

QString clsID3Frame::FrameTitle() const {
    return ID3FrameInfo(eType, 2).value_or(QString());
}

void clsID3Frame::Load(const ID3_Frame& lFrame) {
    colFields.clear();
    for (int id = ID3FN_TEXTENC; id < ID3FN_LASTFIELDID; ++id) {
        const ID3_Field* field = lFrame.GetField(ID3_FieldID(id));
        if (field) {
            colFields.append({id, qint32(field->GetNumTextItems()), qint32(field->Size())});
        }
    }
}
