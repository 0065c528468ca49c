#pragma once

#include <QString>

// Whether the file's ID3v2 tag is well formed enough to hand to the library's parser, which
// trusts what it reads: a frame marked compressed overruns its own variables on this platform,
// one marked encrypted is written back marked so over plain text, and frames of garbage are
// kept and written back as frames. A file whose tag is not (or whose
// tag is of a version the library does not know) reads as having no ID3v2 frames and is never
// written. A file without a tag is safe.
bool LibraryParsesSafely(const QString& hostPath);
