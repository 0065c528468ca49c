// Writes the player's font files that the program ships, one per language, into the folder
// given. A file holds only its header, 12 bytes, numbers little-endian:
//   0  "TWFN"   magic
//   4  1        header version (16 bits)
//   6  language Windows language id (16 bits): 0x0804, 0x0404, 0x0411, 0x0412
//   8  code page the language's ANSI code page (16 bits): 936, 950, 932, 949
//  10  0        glyph count (16 bits): no glyphs
// A user with the player's real files puts them in the program's folder, which is read first.
#include <QtGlobal>
#include <cstdio>
#include <fstream>
#include <string>

#include "tunewright/fonts/fontlanguage.h"

namespace {

void put16(std::ofstream& out, quint16 value) {
    out.put(char(value & 0xFF));
    out.put(char(value >> 8));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: makefontfiles FOLDER\n", stderr);
        return 2;
    }
    for (const FontLanguage& language : FontLanguages) {
        std::ofstream out(std::string(argv[1]) + '/' + language.installName, std::ios::binary);
        out.write("TWFN", 4);
        put16(out, 1);
        put16(out, language.languageId);
        put16(out, language.codePage);
        put16(out, 0);
        if (!out.flush()) {
            std::fprintf(stderr, "makefontfiles: cannot write %s\n", language.installName);
            return 1;
        }
    }
    return 0;
}
