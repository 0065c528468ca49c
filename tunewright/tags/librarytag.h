#pragma once

#include <QByteArray>
#include <QStringList>

#include "tunewright/tags/framewalker.h"
#include "tunewright/tags/storedtag.h"

// A stored tag in the form the library parses: its frames as ID3v2.3 frames (translated from
// ID3v2.2 and 2.4), the whole tag's unsynchronisation and extended header undone and the
// padding left out, so the library never meets what it reads wrongly or unsafely.
class LibraryTag {
public:
    explicit LibraryTag(const StoredTag& stored);

    // An ID3v2.3 tag; empty when there is no frame to give.
    const QByteArray& bytes() const { return bytes_; }
    int frameCount() const { return frameCount_; }
    // Whether the walk over the stored bytes found every frame: false when the tag is
    // damaged, or frames may lie in what follows the frames found.
    bool walkedWhole() const { return walkedWhole_; }
    // The frames, by identifier, that an ID3v2.3 tag written from the library's frames would
    // lose: those kept from the library and those ID3v2.3 cannot hold as they are.
    const QStringList& framesLost() const { return framesLost_; }
    // Bytes other than zeros where the padding begins.
    bool strayPadding() const { return strayPadding_; }

private:
    void add(const QList<FrameWalker::Frame>& frames);

    QByteArray bytes_;
    int frameCount_ = 0;
    bool walkedWhole_ = true;
    bool strayPadding_ = false;
    QStringList framesLost_;
};
