#include <id3/field.h>
#include <id3/tag.h>

#include <QFile>
#include <vector>

#include "platform/ansicodec.h"
#include "platform/prompts.h"
#include "platform/winfiles.h"
#include "tunewright/tags/clsid3mp3.h"
#include "tunewright/tags/fieldtext.h"
#include "tunewright/tags/libraryframeid.h"
#include "tunewright/tags/parsesafely.h"
#include "tunewright/tags/ts.h"
#include "tunewright/tags/wholetag.h"

namespace {

// The field that holds a frame's value.
ID3_FieldID valueField(qint32 kind) {
    switch (kind) {
        case FrameKind::PCNT:
            return ID3FN_COUNTER;
        case FrameKind::UFID:
            return ID3FN_DATA;
        case FrameKind::WOAR:
        case FrameKind::WXXX:
            return ID3FN_URL;
        default:
            return ID3FN_TEXT;
    }
}

// Identifier data is stored with a blank after every character; data stored otherwise reads as
// it is.
QString unspread(QString data) {
    while (data.endsWith(u' ')) {
        data.chop(1);
    }
    if (data.size() < 2 || data.at(1) != u' ') {
        return data;
    }
    QString text;
    for (qsizetype i = 0; i < data.size(); i += 2) {
        text += data.at(i);
    }
    return text;
}

QString spread(const QString& text) {
    QString data;
    for (QChar c : text) {
        data += c;
        data += u' ';
    }
    return data;
}

}  // namespace

std::unique_ptr<ID3_Tag> clsID3MP3::OpenTag(flags_t tagTypes) {
    const std::optional<QString> host =
        filename_.isEmpty() ? std::nullopt : platform::files::hostPath(filename_);
    if (!host) {
        return nullptr;
    }
    if (!LibraryParsesSafely(*host)) {
        tagTypes &= flags_t(~ID3TT_ID3V2);
    }
    if (tagTypes == 0) {
        return nullptr;
    }
    auto tag = std::make_unique<ID3_Tag>();
    tagSize_ = qint32(tag->Link(QFile::encodeName(*host).constData(), tagTypes));
    return tag;
}

void clsID3MP3::LoadFrames() {
    colFrames_.clear();
    // The ID3v2 tag alone: the default link would mix the ID3v1 block into the frames.
    if (const std::unique_ptr<ID3_Tag> tag = OpenTag(ID3TT_ID3V2)) {
        frameCount_ = qint32(tag->NumFrames());
        const std::unique_ptr<ID3_Tag::Iterator> frames(tag->CreateIterator());
        while (const ID3_Frame* frame = frames->GetNext()) {
            clsID3Frame record;
            record.lIndex = qint32(colFrames_.size()) + 1;
            record.eType = TableKind(frame->GetID());
            record.vValue = GetFieldValue(*frame, valueField(record.eType));
            record.vLanguage = GetFieldValue(*frame, ID3FN_LANGUAGE).toString();
            record.sDescription = GetFieldValue(*frame, ID3FN_DESCRIPTION).toString();
            if (record.eType == FrameKind::APIC) {
                record.Picture = PictureFromFrame(*frame);
            }
            colFrames_.append(record);
        }
    }
    mergeDuplicates();
    StripQuotes();
    V1GenreStrip();
}

bool clsID3MP3::SaveFrames() {
    V1GenreTreat();
    StripQuotes();
    bool written = false;
    if (const std::unique_ptr<ID3_Tag> tag = OpenTag(ID3TT_ID3V2)) {
        written = writeFrames(*tag);
    }
    // Frames were removed and added: only a fresh load pairs records with frames again.
    if (written) {
        LoadFrames();
    } else {
        V1GenreStrip();
    }
    return written;
}

// Records pair with the file's frames by position, so nothing is written unless the file
// still holds the frames of the last load, all of them read.
bool clsID3MP3::writeFrames(ID3_Tag& tag) {
    const qsizetype loaded = std::count_if(colFrames_.cbegin(), colFrames_.cend(),
                                           [](const clsID3Frame& record) { return !record.bNew; });
    if (qsizetype(tag.NumFrames()) != loaded ||
        !LibraryReadWholeTag(platform::files::hostPath(filename_).value_or(QString()), tag)) {
        return false;
    }
    std::vector<ID3_Frame*> paired;
    const std::unique_ptr<ID3_Tag::Iterator> frames(tag.CreateIterator());
    for (qsizetype i = 0; i < loaded; ++i) {
        ID3_Frame* frame = frames->GetNext();
        if (!frame || TableKind(frame->GetID()) != colFrames_.at(i).eType) {
            return false;
        }
        paired.push_back(frame);
    }
    std::vector<ID3_Frame*> removed;
    for (qsizetype i = 0; i < loaded; ++i) {
        const clsID3Frame& record = colFrames_.at(i);
        if (record.bDeleted || record.bDupe) {
            removed.push_back(paired[size_t(i)]);
        } else if (record.bChanged && !writeValue(*paired[size_t(i)], record)) {
            return false;
        }
    }
    for (ID3_Frame* frame : removed) {
        delete tag.RemoveFrame(frame);
    }
    for (const clsID3Frame& record : std::as_const(colFrames_)) {
        // A frame the user emptied again before it ever reached the file stays out of it.
        const std::optional<ID3_FrameID> id = LibraryFrameID(record.eType);
        if (!record.bNew || record.bDeleted || !id) {
            continue;
        }
        auto frame = std::make_unique<ID3_Frame>(*id);
        if (!record.sDescription.isEmpty()) {
            SetFrameField(*frame, ID3FN_DESCRIPTION, record.sDescription);
        }
        if (!record.vLanguage.isEmpty()) {
            SetFrameField(*frame, ID3FN_LANGUAGE, record.vLanguage);
        }
        if (!writeValue(*frame, record)) {
            return false;
        }
        tag.AttachFrame(frame.release());
    }
    ts::ClearFileAttribute(filename_, platform::files::ReadOnly);
    // The ID3v2 tag alone: the default update would add an ID3v1 block.
    return (tag.Update(ID3TT_ID3V2) & ID3TT_ID3V2) != 0;
}

bool clsID3MP3::writeValue(ID3_Frame& frame, const clsID3Frame& record) const {
    if (record.eType == FrameKind::APIC) {
        return PictureToFrame(frame, record.Picture);
    }
    SetFrameField(frame, valueField(record.eType), record.vValue);
    return true;
}

bool clsID3MP3::HasTagType(qint32 eTagTypes) {
    const std::unique_ptr<ID3_Tag> tag = OpenTag(ID3TT_ALL);
    return tag && tag->HasTagType(ID3_TagType(eTagTypes));
}

bool clsID3MP3::TagReadWhole() {
    if (filename_.isEmpty()) {
        return true;
    }
    const std::unique_ptr<ID3_Tag> tag = OpenTag(ID3TT_ID3V2);
    return tag &&
           LibraryReadWholeTag(platform::files::hostPath(filename_).value_or(QString()), *tag);
}

void clsID3MP3::StripTags(qint32 eTagTypes) {
    if (filename_.isEmpty()) {
        return;
    }
    for (ID3_TagType type :
         {ID3TT_ID3V1, ID3TT_ID3V2, ID3TT_LYRICS3, ID3TT_LYRICS3V2, ID3TT_MUSICMATCH}) {
        // Each strip on a fresh link: the file has changed under the one before.
        if ((eTagTypes & type) != 0) {
            if (const std::unique_ptr<ID3_Tag> tag = OpenTag(ID3TT_ALL)) {
                tag->Strip(type);
            }
        }
    }
    LoadFrames();
}

QVariant clsID3MP3::GetFieldValue(const ID3_Frame& frame, ID3_FieldID id) const {
    const ID3_Field* field = frame.GetField(id);
    if (id == ID3FN_COUNTER) {
        return qint32(field ? field->Get() : 0);
    }
    if (!field) {
        return QString();
    }
    if (id == ID3FN_DATA) {
        const auto* data = reinterpret_cast<const char*>(field->GetRawBinary());
        const QByteArray bytes = data ? QByteArray(data, qsizetype(field->Size())) : QByteArray();
        return unspread(platform::AnsiCodec::system().decode(bytes));
    }
    return ReadFieldText(*field);
}

void clsID3MP3::SetFrameField(ID3_Frame& frame, ID3_FieldID id, const QVariant& value) const {
    ID3_Field* field = frame.GetField(id);
    if (!field) {
        platform::prompts().message(QStringLiteral("Field doesn't exist"),
                                    QStringLiteral("tunewright"), platform::Prompts::Buttons::Ok,
                                    platform::Prompts::Icon::None);
        return;
    }
    if (id == ID3FN_COUNTER) {
        field->Set(uint32(value.toLongLong()));
    } else if (id == ID3FN_DATA) {
        const QByteArray data = platform::AnsiCodec::system().encode(spread(value.toString()));
        field->Set(reinterpret_cast<const uchar*>(data.constData()), size_t(data.size()));
    } else {
        WriteFieldText(frame, id, value.toString());
    }
}
