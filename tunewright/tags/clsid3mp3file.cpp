#include <id3/field.h>
#include <id3/tag.h>

#include <QByteArray>

#include "platform/files/uniquefd.h"
#include "platform/machine/ansicodec.h"
#include "platform/machine/machine.h"
#include "platform/prompts/prompts.h"
#include "tunewright/tags/clsid3mp3.h"
#include "tunewright/tags/fieldtext.h"
#include "tunewright/tags/filefront.h"
#include "tunewright/tags/libraryframeid.h"
#include "tunewright/tags/librarytag.h"
#include "tunewright/tags/loadedtag.h"
#include "tunewright/tags/memorytag.h"
#include "tunewright/tags/storedtag.h"

namespace {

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

// The library's tag linked to a file the checked walk opened, by the name that reopens that
// very file: the library never looks the file's path up again.
class OpenedTag : public ID3_Tag {
public:
    OpenedTag(platform::UniqueFd file, flags_t tagTypes) : file_(std::move(file)) {
        Link(QByteArray("/proc/self/fd/" + QByteArray::number(file_.get())).constData(), tagTypes);
    }

private:
    platform::UniqueFd file_;
};

}  // namespace

std::unique_ptr<ID3_Tag> clsID3MP3::OpenTag(flags_t tagTypes, bool writing) {
    // The ID3v2 tag is read from its bytes, never by the library from the file.
    tagTypes &= flags_t(~ID3TT_ID3V2);
    if (filename_.isEmpty() || tagTypes == 0) {
        return nullptr;
    }
    const platform::DriveMap& drives = platform::Machine::current().drives();
    platform::UniqueFd file(writing ? drives.openReadWrite(filename_) : drives.openRead(filename_));
    if (!file.isOpen()) {
        return nullptr;
    }
    return std::make_unique<OpenedTag>(std::move(file), tagTypes);
}

void clsID3MP3::LoadFrames() {
    const platform::KeepDrivesOpen drives;
    // A save of this song cut short shows as the old tag, never half of each.
    const std::optional<FileFront> file =
        filename_.isEmpty() ? std::nullopt : FileFront::open(filename_);
    const StoredTag stored = file ? StoredTag::read(*file) : StoredTag();
    loadFrames(stored, LibraryTag(stored));
}

void clsID3MP3::loadFrames(const StoredTag& stored, LibraryTag form) {
    colFrames_.clear();
    refusal_.clear();
    loaded_.reset();
    tagSize_ = qint32(stored.length());
    std::unique_ptr<ID3_Tag> tag = ParsedTag(form.bytes());
    frameCount_ = qint32(tag->NumFrames());
    colFrames_.reserve(frameCount_);
    const std::unique_ptr<ID3_Tag::Iterator> frames(tag->CreateIterator());
    while (const ID3_Frame* frame = frames->GetNext()) {
        clsID3Frame record;
        record.lIndex = qint32(colFrames_.size()) + 1;
        record.eType = TableKind(frame->GetID());
        record.vValue = GetFieldValue(*frame, ValueField(record.eType));
        record.vLanguage = GetFieldValue(*frame, ID3FN_LANGUAGE).toString();
        record.sDescription = GetFieldValue(*frame, ID3FN_DESCRIPTION).toString();
        record.sOwner =
            GetFieldValue(*frame, frame->Contains(ID3FN_EMAIL) ? ID3FN_EMAIL : ID3FN_OWNER)
                .toString();
        if (record.eType == FrameKind::APIC) {
            record.Picture = PictureFromFrame(*frame);
        }
        colFrames_.append(record);
    }
    loaded_.emplace(stored, std::move(form), std::move(tag));
    mergeDuplicates();
    StripQuotes();
    V1GenreStrip();
}

bool clsID3MP3::HasTagType(qint32 eTagTypes) {
    if (filename_.isEmpty()) {
        return false;
    }
    // The ID3v2 tag counts when its header does: whatever its frames, it is there.
    if ((eTagTypes & ID3TT_ID3V2) != 0 && StoredTag::lengthIn(filename_)) {
        return true;
    }
    const std::unique_ptr<ID3_Tag> tag = OpenTag(flags_t(eTagTypes));
    return tag && tag->HasTagType(ID3_TagType(eTagTypes & ~ID3TT_ID3V2));
}

void clsID3MP3::StripTags(qint32 eTagTypes) {
    if (filename_.isEmpty()) {
        return;
    }
    for (ID3_TagType type :
         {ID3TT_ID3V1, ID3TT_ID3V2, ID3TT_LYRICS3, ID3TT_LYRICS3V2, ID3TT_MUSICMATCH}) {
        if ((eTagTypes & type) == 0) {
            continue;
        }
        if (type == ID3TT_ID3V2) {
            // The tag goes by its length alone, frames or none, readable or not.
            if (std::optional<FileFront> file = FileFront::open(filename_)) {
                const StoredTag stored = StoredTag::read(*file);
                if (stored.state() == StoredTag::State::Tag) {
                    file->replace(stored.bytes(), {});
                }
            }
        } else if (const std::unique_ptr<ID3_Tag> tag = OpenTag(type, true)) {
            // Each strip on a fresh link: the file has changed under the one before.
            tag->Strip(type);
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
