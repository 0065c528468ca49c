#include "tunewright/tags/clsid3mp3.h"
#include "tunewright/tags/leadingnumber.h"

const QString clsID3MP3::kTempo = QStringLiteral("MusicMatch_Tempo");
const QString clsID3MP3::kMood = QStringLiteral("MusicMatch_Mood");
const QString clsID3MP3::kSituation = QStringLiteral("MusicMatch_Situation");
const QString clsID3MP3::kPreference = QStringLiteral("MusicMatch_Preference");

namespace {

// The track text's parts before and after its first "/"; the count is empty without one.
QPair<QString, QString> trackParts(const QString& text) {
    const qsizetype slash = text.indexOf(u'/');
    return slash < 0 ? qMakePair(text, QString())
                     : qMakePair(text.left(slash), text.sliced(slash + 1));
}

// A number that cannot be read is written back as it was.
QString numberText(std::optional<qint16> number, const QString& asItWas) {
    return number ? QString::number(*number) : asItWas;
}

}  // namespace

std::optional<qint16> clsID3MP3::Track() const {
    return LeadingNumber(text(FrameKind::TRCK));
}

std::optional<qint16> clsID3MP3::TotalTracks() const {
    const QString track = text(FrameKind::TRCK);
    return track.contains(u'/') ? LeadingNumber(trackParts(track).second) : qint16(0);
}

void clsID3MP3::setTrack(qint16 value) {
    const QString count = numberText(TotalTracks(), trackParts(text(FrameKind::TRCK)).second);
    SetFrameValue(FrameKind::TRCK, QString::number(value) + u'/' + count);
}

void clsID3MP3::setTotalTracks(qint16 value) {
    const QString number = numberText(Track(), trackParts(text(FrameKind::TRCK)).first);
    SetFrameValue(FrameKind::TRCK, number + u'/' + QString::number(value));
}

std::optional<qint16> clsID3MP3::Year() const {
    return LeadingNumber(text(FrameKind::TYER));
}

void clsID3MP3::setYear(qint16 value) {
    SetFrameValue(FrameKind::TYER, QString::number(value));
}

void clsID3MP3::StripQuotes() {
    for (qint32 kind :
         {FrameKind::COMM, FrameKind::TIT2, FrameKind::TPE1, FrameKind::TALB, FrameKind::UFID,
          FrameKind::TCON, FrameKind::TXXX, FrameKind::USLT, FrameKind::WOAR, FrameKind::WXXX}) {
        QString value = kind == FrameKind::TCON ? Genre() : text(kind);
        // A text without quotes stands as it is; an empty one still goes, and the genre still
        // takes its name.
        if (kind != FrameKind::TCON && !value.isEmpty() && !value.contains(u'"')) {
            continue;
        }
        setValue(kind, value.replace(u'"', u'\''), {}, Revive::No);
    }
}
