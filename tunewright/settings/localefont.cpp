#include "tunewright/settings/localefont.h"

LocaleFont LocaleFont::of(int localeId) {
    switch (localeId) {
        case 1028:
            return {136, QStringLiteral("新細明體"), 9};
        case 1041:
            return {128, QStringLiteral("ＭＳ Ｐゴシック"), 9};
        case 1042:
            return {129, QStringLiteral("굴림"), 9};
        case 2052:
            return {134, QStringLiteral("宋体"), 9};
        default:
            return {1, QString(), 8};
    }
}
