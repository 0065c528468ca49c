#include <cmath>

#include "tunewright/id3v1/genrelist.h"
#include "tunewright/tags/clsid3mp3.h"
#include "tunewright/tags/leadingnumber.h"
#include "tunewright/tags/ts.h"

QString clsID3MP3::Genre() const {
    const QString genre = text(FrameKind::TCON);
    if (!genre.startsWith(u'(') || !genre.endsWith(u')')) {
        return genre;
    }
    const double number = std::nearbyint(
        LeadingValue(ts::TrimChars(genre, QStringLiteral("() "), Qt::CaseSensitive)));
    if (number >= 0 && number <= 255) {
        if (const std::optional<QString> name = V1GenreName(int(number))) {
            return *name;
        }
    }
    return genre;
}

// "(17)Rock", "{17}" and "(17)" all become "Rock"; a number without a name becomes "(84}",
// which the genre getter leaves alone. A bracket that is never closed, or a number beyond 16
// bits, leaves the genre as it was.
void clsID3MP3::V1GenreStrip() {
    QString genre = ts::TrimChars(Genre(), QStringLiteral(" "), Qt::CaseSensitive);
    genre.replace(u'{', u'(').replace(u'}', u')');
    std::optional<qint16> number;
    while (genre.startsWith(u'(')) {
        const qsizetype close = genre.indexOf(u')');
        const std::optional<qint16> read =
            close < 0 ? std::nullopt : LeadingNumber(QStringView(genre).sliced(1, close - 1));
        if (!read) {
            return;
        }
        number = read;
        genre = genre.sliced(close + 1);
    }
    if (genre.isEmpty()) {
        genre = !number ? QStringLiteral("Unknown")
                        : V1GenreName(*number).value_or(QStringLiteral("(%1}").arg(*number));
    }
    setGenreText(genre);
}

// A genre of the list is written with its number in front ("(17)Rock"); any other genre
// ("Unknown", "(84}", a name of the user's own) is written as it is, which the plain-genre step
// reads back unchanged.
void clsID3MP3::V1GenreTreat() {
    V1GenreStrip();
    const QString genre = Genre();
    const QString name = ts::TrimChars(genre, QStringLiteral(" "), Qt::CaseSensitive);
    for (const QString& entry : GenreNames()) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            if (const std::optional<int> number = V1GenreNumber(entry)) {
                setGenreText(QStringLiteral("(%1)").arg(*number) + genre);
            }
            return;
        }
    }
}
