#include "tunewright/settings/localefacestandins.h"

#include <QFont>

void UseLocaleFaceStandIns() {
    const struct {
        const char* face;
        const char* standIn;
    } faces[] = {
        // Ming faces with half-width Latin letters of the same advance.
        {"新細明體", "AR PL UMing TW"},
        {"宋体", "AR PL UMing CN"},
        // Made to the metrics of the proportional Gothic face.
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"굴림", "Baekmuk Gulim"},
    };
    for (const auto& [face, standIn] : faces) {
        QFont::insertSubstitution(QString::fromUtf8(face), QString::fromUtf8(standIn));
    }
}
