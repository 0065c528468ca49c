#include "tunewright/tags/memorytag.h"

#include <id3/id3lib_frame.h>
#include <id3/readers.h>
#include <id3/writer.h>

#include "tunewright/tags/id3v2header.h"

namespace {

// Takes all the library writes, however much.
class TagWriter : public ID3_Writer {
public:
    explicit TagWriter(QByteArray& bytes) : bytes_(bytes) {}
    void close() override {}
    void flush() override {}
    pos_type getCur() override { return pos_type(bytes_.size()); }
    using ID3_Writer::writeChars;
    size_type writeChars(const char_type buf[], size_type len) override {
        bytes_.append(reinterpret_cast<const char*>(buf), qsizetype(len));
        return len;
    }

private:
    QByteArray& bytes_;
};

}  // namespace

std::unique_ptr<ID3_Tag> ParsedTag(const QByteArray& tag) {
    auto parsed = std::make_unique<ID3_Tag>();
    if (!tag.isEmpty()) {
        ID3_MemoryReader reader(tag.constData(), ID3_MemoryReader::size_type(tag.size()));
        parsed->Link(reader, ID3TT_ID3V2);
    }
    return parsed;
}

std::optional<QByteArray> RenderedTag(ID3_Tag& frames, qsizetype room) {
    // Frame by frame: the library's render of a tag from memory leaves out the frames it does
    // not know. The header goes first, its size written once the frames are in.
    QByteArray tag;
    tag.reserve(std::max<qsizetype>(room, Id3v2Header::Size));
    tag.append("ID3\x03\0\0\0\0\0\0", Id3v2Header::Size);
    TagWriter writer(tag);
    const std::unique_ptr<ID3_Tag::Iterator> each(frames.CreateIterator());
    while (ID3_Frame* frame = each->GetNext()) {
        frame->SetSpec(ID3V2_3_0);
        frame->Render(writer);
    }
    const qsizetype size = tag.size() - Id3v2Header::Size;
    if (size == 0 || size >= qsizetype(1) << 28) {
        return std::nullopt;
    }
    return tag.replace(6, 4, Id3v2Header::syncSafeBytes(quint32(size)));
}
