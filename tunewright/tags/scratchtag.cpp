#include "tunewright/tags/scratchtag.h"

#include <id3/readers.h>

#include "tunewright/tags/ts.h"

std::unique_ptr<ScratchTag> ScratchTag::create(const QByteArray& tag) {
    std::unique_ptr<QTemporaryFile> file = ts::GetTempFile(QStringLiteral("ID3"));
    if (!file || !file->open() || file->write(tag) != tag.size() || !file->flush()) {
        return nullptr;
    }
    file->close();
    auto scratch = std::unique_ptr<ScratchTag>(new ScratchTag);
    scratch->file_ = std::move(file);
    scratch->tag_.Link(QFile::encodeName(scratch->file_->fileName()).constData(), ID3TT_ID3V2);
    return scratch;
}

std::optional<QByteArray> ScratchTag::update() {
    // The ID3v2 tag alone: the default update would add an ID3v1 block.
    if ((tag_.Update(ID3TT_ID3V2) & ID3TT_ID3V2) == 0) {
        return std::nullopt;
    }
    // The library may have put a new file in the old one's place.
    QFile written(file_->fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return written.readAll();
}

std::unique_ptr<ID3_Tag> ParsedTag(const QByteArray& tag) {
    auto parsed = std::make_unique<ID3_Tag>();
    if (!tag.isEmpty()) {
        ID3_MemoryReader reader(tag.constData(), ID3_MemoryReader::size_type(tag.size()));
        parsed->Link(reader, ID3TT_ID3V2);
    }
    return parsed;
}
