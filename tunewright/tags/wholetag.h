#pragma once

#include <QString>

class ID3_Tag;

// Whether the library read the ID3v2 tag at the front of the file whole, so that writing the
// tag back loses none of its frames. It reads no ID3v2.4 frame, and a tag whose first frame it
// could not parse comes out empty.
bool LibraryReadWholeTag(const QString& hostPath, const ID3_Tag& linked);
