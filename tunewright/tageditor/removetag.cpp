#include "tunewright/tageditor/removetag.h"

#include "tunewright/tageditor/tagpresence.h"
#include "tunewright/tags/currenttag.h"

bool RemoveTag(const QString& winPath, ID3_TagType type) {
    clsID3MP3& tag = CurrentTag();
    tag.setFilename(winPath);
    tag.StripTags(type);
    const TagPresence left = DetectTags(winPath);
    return !(type == ID3TT_ID3V2 ? left.id3v2 : left.id3v1);
}
