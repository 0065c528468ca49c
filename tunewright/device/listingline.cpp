#include "tunewright/device/listingline.h"

#include <QRegularExpression>
#include <utility>

#include "tunewright/device/syncworkfiles.h"

ListingLine::ListingLine(QChar drive, QString listFile)
    : drive_(drive.toUpper()), listFile_(std::move(listFile)) {}

std::optional<ListingLine> ListingLine::parse(const QString& line,
                                              const QString& programFolder) {
    // Anything beyond this one form (a second command, a redirection, a variable) is refused
    // whole: nothing of the line is run by a shell, but nothing else is run either.
    static const QRegularExpression form(
        QStringLiteral(R"re(^dir "([A-Z]):\\\*\.mp3" /s /b >> "([^"]+)"\z)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString listFile = match.captured(2);
    for (const QString& name : {SyncWorkFiles::PcList, SyncWorkFiles::PlayerListWritten}) {
        if (listFile.compare(SyncWorkFiles::path(programFolder, name), Qt::CaseInsensitive) ==
            0) {
            return ListingLine(match.captured(1).front(), listFile);
        }
    }
    return std::nullopt;
}

QString ListingLine::text() const {
    return QStringLiteral(R"(dir "%1*.mp3" /s /b >> "%2")").arg(root(), listFile_);
}

QString ListingLine::root() const {
    return QString(drive_) + QStringLiteral(":\\");
}
