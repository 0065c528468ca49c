#include "tunewright/tags/frametranslation.h"

#include <QString>

#include "tunewright/tags/id3frameinfo.h"

namespace {

constexpr quint16 kCompressed23 = 0x0080;
constexpr quint16 kEncrypted23 = 0x0040;

}  // namespace

FrameTranslation TranslateFrame23(const FrameWalker::Frame& frame) {
    return {{frame}, true};
}

bool LibraryParsesSafely(const FrameWalker::Frame& frame23) {
    if ((frame23.flags & (kCompressed23 | kEncrypted23)) != 0) {
        return false;
    }
    const bool wideText =
        !frame23.body.isEmpty() && frame23.body.at(0) >= 1 && frame23.body.at(0) <= 3;
    return !(frame23.id == "IPLS" && wideText && frame23.body.size() % 2 == 0);
}

bool KnownFrameIdentifier(QByteArrayView id, int major) {
    if (major == 2) {
        return Identifier23(id) || id == "PIC" || id == "CRM" || id == "LNK";
    }
    return ID3FrameKind(QString::fromLatin1(id)) != FrameKind::None || Version24Only(id);
}
