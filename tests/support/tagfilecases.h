#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Files whose ID3v2 tags other programs wrote, each built byte by byte, with what the file must
// hold after its title was changed and the tag saved: the frames in order (as
// Id3v2Reader::describe gives them) behind an ID3v2.3 header, or, where the tag cannot be
// written back whole, the file as it was and the words that say why.
struct TagFileCase {
    const char* name;
    QByteArray file;
    QByteArray afterTag;  // the audio and the ID3v1 block, which every save leaves alone
    QStringList frames;   // empty when the save must decline
    QString refusal;
};

QList<TagFileCase> TagFileCases(const QString& newTitle);
