#pragma once

#include <QChar>
#include <QString>
#include <optional>

// One line of the listing batch: every *.mp3 file below a drive's root appended to a list file
// of the program's folder. The same form is written by the program and read by twcmd, which
// runs nothing else.
class ListingLine {
public:
    ListingLine(QChar drive, QString listFile);

    // The line when it has exactly this form (keywords, drive letter and list file without
    // regard to case), and its list file is "sPCFiles.txt" or "sUsbFiles.txt" of the folder.
    static std::optional<ListingLine> parse(const QString& line, const QString& programFolder);

    // dir "C:\*.mp3" /s /b >> "<list file>", without line end.
    QString text() const;
    // "C:\".
    QString root() const;
    QString listFile() const { return listFile_; }

private:
    QChar drive_;
    QString listFile_;
};
