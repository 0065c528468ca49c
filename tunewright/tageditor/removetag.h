#pragma once

#include <id3/globals.h>

#include <QString>

// Removes the file's tag of that type through the tag object, which is left on the file. True
// when the file no longer has such a tag by the editor's byte test: the library passes over a
// tag it cannot parse safely, and would then report it gone.
bool RemoveTag(const QString& winPath, ID3_TagType type);
