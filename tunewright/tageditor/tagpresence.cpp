/*
 * Opens the file and tests its first three bytes for "ID3" and the three bytes at Id3v1Tag::Size
 * from its end for "TAG". A file that does not open, or is no larger than that size, yields both
 * flags false.
 */
#include "tunewright/tageditor/tagpresence.h"

#include "platform/files/winfiles.h"
#include "tunewright/id3v1/id3v1tag.h"

TagPresence DetectTags(const QString& winPath) {
    const std::unique_ptr<QFile> file = platform::files::openRead(winPath);
    if (!file || file->size() <= Id3v1Tag::Size) {
        return {};
    }
    TagPresence found;
    found.id3v2 = file->read(3) == "ID3";
    found.id3v1 = file->seek(file->size() - Id3v1Tag::Size) && file->read(3) == "TAG";
    return found;
}
