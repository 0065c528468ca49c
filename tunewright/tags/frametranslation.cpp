#include "tunewright/tags/frametranslation.h"

#include <QString>

#include "tunewright/tags/id3frameinfo.h"

namespace {

constexpr quint16 kCompressed23 = 0x0080;
constexpr quint16 kEncrypted23 = 0x0040;

}  // namespace

FrameTranslation TranslateFrame23(const FrameWalker::Frame& frame) {
    if ((frame.flags & (kCompressed23 | kEncrypted23)) != 0) {
        return {{}, false};
    }
    return {{frame}, true};
}

bool KnownFrameIdentifier(QByteArrayView id, int major) {
    if (major == 2) {
        return Identifier23(id) || id == "PIC" || id == "CRM" || id == "LNK";
    }
    return ID3FrameKind(QString::fromLatin1(id)) != FrameKind::None || Version24Only(id);
}
