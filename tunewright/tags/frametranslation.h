#pragma once

#include <QByteArrayView>
#include <QList>
#include <optional>

#include "tunewright/tags/framewalker.h"

// What a frame of a stored tag becomes for the library, which is given ID3v2.3 frames only.
struct FrameTranslation {
    // ID3v2.3 frames, most often one; none when the frame cannot be given to the library.
    QList<FrameWalker::Frame> frames;
    // Whether an ID3v2.3 tag written from these frames keeps everything the frame held.
    bool lossless = true;
};

// ID3v2.3 frames are given as they are.
FrameTranslation TranslateFrame23(const FrameWalker::Frame& frame);
// ID3v2.2 frames by their ID3v2.3 identifiers; a picture's image format becomes its MIME type.
FrameTranslation TranslateFrame22(const FrameWalker::Frame& frame);
// ID3v2.4 frames with their own unsynchronisation and data length undone, UTF-8 and
// big-endian text as UTF-16, the recording time as year, date and time.
FrameTranslation TranslateFrame24(const FrameWalker::Frame& frame, bool tagUnsynchronised);

// The ID3v2.3 identifier of an ID3v2.2 frame that has one of the same form; nothing for the
// others, the picture among them.
std::optional<QByteArray> Identifier23(QByteArrayView id22);
// Frames that ID3v2.3 lacks and that the library does not know in an ID3v2.3 tag.
bool Version24Only(QByteArrayView id);

// Whether the library parses the ID3v2.3 frame without harm: not one marked compressed (it
// overruns its buffers) or encrypted (it writes it back marked so over plain text), nor a list
// of people in wide text of an odd length (it never ends).
bool LibraryParsesSafely(const FrameWalker::Frame& frame23);

// Whether the identifier names a frame of the tag's version, or of ID3v2.3 and 2.4 alike.
bool KnownFrameIdentifier(QByteArrayView id, int major);
