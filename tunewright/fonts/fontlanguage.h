#pragma once

#include <QtGlobal>
#include <array>

// A language the player shows through a font file at the root of its disk.
struct FontLanguage {
    const char* installName;  // the name a copy is written under
    const char* fileName;     // the name deleted and looked for; the same file without case
    quint16 languageId;       // Windows language id, written into the shipped file
    quint16 codePage;         // the language's ANSI code page, likewise
};

// In the order every font command handles them: Simplified and Traditional Chinese, Japanese,
// Korean.
inline constexpr std::array<FontLanguage, 4> FontLanguages = {{
    {"Krv_SMP.fnt", "Krv_SMP.fnt", 0x0804, 936},
    {"Krv_CHI.fnt", "Krv_CHI.fnt", 0x0404, 950},
    {"Krv_JPN.fnt", "Krv_JPN.fnt", 0x0411, 932},
    {"KRV_KO.fnt", "Krv_KO.fnt", 0x0412, 949},
}};
