/*
 * Checks ID3v2.3 frames before the library parses them and tells which identifiers a tag's version
 * knows; an ID3v2.3 frame is passed on unchanged and lossless.
 */
#include "tunewright/tags/frametranslation.h"

#include <QString>

#include "tunewright/tags/id3frameinfo.h"

namespace {

constexpr quint16 kCompressed23 = 0x0080;
constexpr quint16 kEncrypted23 = 0x0040;
constexpr quint16 kGrouped23 = 0x0020;

}  // namespace

FrameTranslation TranslateFrame23(const FrameWalker::Frame& frame) {
    return {{frame}, true};
}

bool LibraryParsesSafely(const FrameWalker::Frame& frame23) {
    if ((frame23.flags & (kCompressed23 | kEncrypted23)) != 0) {
        return false;
    }
    // The library takes a group byte off before it reads the fields.
    const qsizetype group = (frame23.flags & kGrouped23) != 0 ? 1 : 0;
    if (frame23.body.size() < group) {
        return false;
    }
    const QByteArrayView fields = QByteArrayView(frame23.body).sliced(group);
    // With the encoding byte counted, an even size means text of odd length: one encoding byte and
    // five bytes of text make six.
    const bool wideText = !fields.isEmpty() && fields.at(0) >= 1 && fields.at(0) <= 3;
    return !(frame23.id == "IPLS" && wideText && fields.size() % 2 == 0);
}

bool KnownFrameIdentifier(QByteArrayView id, int major) {
    if (major == 2) {
        // The three-letter frames without an ID3v2.3 counterpart in the table still count as
        // known.
        return Identifier23(id) || id == "PIC" || id == "CRM" || id == "LNK";
    }
    return ID3FrameKind(QString::fromLatin1(id)) != FrameKind::None || Version24Only(id);
}
