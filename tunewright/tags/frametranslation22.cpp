#include <QHash>
#include <QString>

#include "tunewright/tags/frametext.h"
#include "tunewright/tags/frametranslation.h"

namespace {

// The ID3v2.2 frames whose bodies ID3v2.3 keeps as they are. The encrypted meta frame and the
// link (whose target names a frame of three letters) have none.
const QHash<QByteArray, QByteArray>& identifiers() {
    static const QHash<QByteArray, QByteArray> table = {
        {"BUF", "RBUF"}, {"CNT", "PCNT"}, {"COM", "COMM"}, {"CRA", "AENC"}, {"EQU", "EQUA"},
        {"ETC", "ETCO"}, {"GEO", "GEOB"}, {"IPL", "IPLS"}, {"MCI", "MCDI"}, {"MLL", "MLLT"},
        {"POP", "POPM"}, {"REV", "RVRB"}, {"RVA", "RVAD"}, {"SLT", "SYLT"}, {"STC", "SYTC"},
        {"TAL", "TALB"}, {"TBP", "TBPM"}, {"TCM", "TCOM"}, {"TCO", "TCON"}, {"TCR", "TCOP"},
        {"TDA", "TDAT"}, {"TDY", "TDLY"}, {"TEN", "TENC"}, {"TFT", "TFLT"}, {"TIM", "TIME"},
        {"TKE", "TKEY"}, {"TLA", "TLAN"}, {"TLE", "TLEN"}, {"TMT", "TMED"}, {"TOA", "TOPE"},
        {"TOF", "TOFN"}, {"TOL", "TOLY"}, {"TOR", "TORY"}, {"TOT", "TOAL"}, {"TP1", "TPE1"},
        {"TP2", "TPE2"}, {"TP3", "TPE3"}, {"TP4", "TPE4"}, {"TPA", "TPOS"}, {"TPB", "TPUB"},
        {"TRC", "TSRC"}, {"TRD", "TRDA"}, {"TRK", "TRCK"}, {"TSI", "TSIZ"}, {"TSS", "TSSE"},
        {"TT1", "TIT1"}, {"TT2", "TIT2"}, {"TT3", "TIT3"}, {"TXT", "TEXT"}, {"TXX", "TXXX"},
        {"TYE", "TYER"}, {"UFI", "UFID"}, {"ULT", "USLT"}, {"WAF", "WOAF"}, {"WAR", "WOAR"},
        {"WAS", "WOAS"}, {"WCM", "WCOM"}, {"WCP", "WCOP"}, {"WPB", "WPUB"}, {"WXX", "WXXX"},
    };
    return table;
}

// An image format of three letters as a MIME type; "-->" marks a picture given by its URL in
// both versions.
std::optional<QByteArray> mimeType(QByteArrayView format) {
    if (format == "-->") {
        return format.toByteArray();
    }
    const QByteArray name = format.toByteArray().trimmed().toLower();
    if (name == "jpg") {
        return QByteArray("image/jpeg");
    }
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return std::nullopt;
        }
    }
    return name.isEmpty() ? std::nullopt : std::optional(QByteArray("image/") + name);
}

// PIC: encoding, image format (three bytes), picture type, description, data. APIC holds a
// MIME type and its terminator where the format stood.
std::optional<QByteArray> attachedPicture(const QByteArray& body) {
    if (body.size() < 5 || !frametext::knownEncoding(body.at(0))) {
        return std::nullopt;
    }
    const std::optional<QByteArray> mime = mimeType(QByteArrayView(body).sliced(1, 3));
    if (!mime) {
        return std::nullopt;
    }
    return body.first(1) + *mime + '\0' + body.sliced(4);
}

}  // namespace

std::optional<QByteArray> Identifier23(QByteArrayView id22) {
    const auto found = identifiers().constFind(id22.toByteArray());
    return found == identifiers().constEnd() ? std::nullopt : std::optional(*found);
}

FrameTranslation TranslateFrame22(const FrameWalker::Frame& frame) {
    if (frame.id == "PIC") {
        const std::optional<QByteArray> body = attachedPicture(frame.body);
        return body ? FrameTranslation{{{"APIC", 0, *body}}, true} : FrameTranslation{{}, false};
    }
    const std::optional<QByteArray> id = Identifier23(frame.id);
    return id ? FrameTranslation{{{*id, 0, frame.body}}, true} : FrameTranslation{{}, false};
}
