/*
 * Holds the song lists' shared image list and flag. Because AddFileIcon stops at two pictures, the
 * list never grows past two through it.
 */
#include "tunewright/library/browser/mdlgeticon.h"

#include "platform/files/shellfileinfo.h"

ImageList imgMp3Pic;
bool IconAdded = false;

void AddFileIcon(const QString& path) {
    // Once two pictures are held, later calls neither ask the shell nor add anything.
    if (imgMp3Pic.count() >= 2) {
        return;
    }
    if (const std::optional<QString> type = platform::shellFileType(path)) {
        imgMp3Pic.add(*type);
    }
}
