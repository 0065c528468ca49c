/*
 * Serves the tray's messages by string id, grouped in 16-message blocks per language base.
 * LanguageBase turns a locale id into a base through PrimaryBase. LoadTrayString checks that the
 * id's block is known, then returns the Japanese or English table's text for the message number.
 */
#include "adapter/zeltray/traystrings.h"

#include <QHash>

namespace {

constexpr int kEnglish = 256;
constexpr int kJapanese = 2304;
constexpr int kBlockSize = 16;

const QHash<int, QString>& English() {
    static const QHash<int, QString> texts{
        {4, QStringLiteral("No Drives Detected")},
        {5, QStringLiteral("Safely Remove Storage Device - Drive (%s)")},
        {6, QStringLiteral("Safely Remove Storage Devices - Drives (%s)")},
        {7, QStringLiteral("Safely Remove %s")},
        {8, QStringLiteral("Safely Remove %s - Drive(")},
        {9, QStringLiteral("Safely Remove %s - Drives(")},
        {10, QStringLiteral("%s Stopped")},
        {13, QStringLiteral("Safely Remove")},
        {14, QStringLiteral("Properties")},
    };
    return texts;
}

const QHash<int, QString>& Japanese() {
    static const QHash<int, QString> texts{
        {4, QStringLiteral("ドライブが検知できません。")},
        {5, QStringLiteral("ストレージ装置を安全に取り外す：ドライブ(%s)")},
        {6, QStringLiteral("ストレージ装置を安全に取り外す：ドライブ(%s)")},
        {7, QStringLiteral("%sを安全に取り外す")},
        {8, QStringLiteral("%sを安全に取り外す：ドライブ(")},
        {9, QStringLiteral("%sを安全に取り外す：ドライブ(")},
        {10, QStringLiteral("%sが止められました。")},
        {13, QStringLiteral("安全に取り外す")},
        {14, QStringLiteral("プロパティ")},
    };
    return texts;
}

// Primary language -> base; the two-way ones follow their sublanguage.
int PrimaryBase(int primary, int sublanguage) {
    switch (primary) {
        case 0x04:
            return sublanguage == 1 ? 4096 : 4352;
        case 0x0A:
            return sublanguage == 2 ? 1536 : 1280;
        case 0x16:
            return sublanguage == 1 ? 2048 : 1792;
        default:
            break;
    }
    static const QHash<int, int> bases{{0x05, 8192}, {0x06, 5120}, {0x07, 1024}, {0x08, 6400},
                                       {0x09, 256},  {0x0C, 512},  {0x0E, 8448}, {0x10, 768},
                                       {0x11, 2304}, {0x12, 4608}, {0x13, 5376}, {0x14, 5632},
                                       {0x15, 6144}, {0x19, 4864}, {0x1D, 5888}};
    // Primary values found in neither the switch nor the table get kEnglish, 256.
    return bases.value(primary, kEnglish);
}

bool IsBlock(int base) {
    static const QList<int> blocks{256,  512,  768,  1024, 1280, 1536, 1792, 2048, 2304, 4096, 4352,
                                   4608, 4864, 5120, 5376, 5632, 5888, 6144, 6400, 8192, 8448};
    return blocks.contains(base);
}

}  // namespace

int LanguageBase(int localeId) {
    // For locale 0x0411 the primary is 0x11 and the sublanguage 1, giving base 2304, the Japanese
    // block.
    return PrimaryBase(localeId & 0x3FF, (localeId >> 10) & 0x3F);
}

QString LoadTrayString(int id) {
    // The base is the id rounded down to a multiple of 16: id 2314 has base 2304 and message 10. A
    // negative id is refused, and a message number the table lacks, such as 11, gives an empty
    // string.
    const int base = id - id % kBlockSize;
    if (id < 0 || !IsBlock(base)) {
        return {};
    }
    return (base == kJapanese ? Japanese() : English()).value(id % kBlockSize);
}
