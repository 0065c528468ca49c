#include "tunewright/id3v1/id3v1fields.h"

#include <unistd.h>

#include <QFile>
#include <array>

#include "platform/files/readonlyfile.h"
#include "platform/machine/ansicodec.h"
#include "platform/machine/machine.h"
#include "tunewright/id3v1/id3v1tag.h"

namespace {

// The block that ends the open file; nothing when there is none.
std::optional<Id3v1Tag> blockOf(QFile& file) {
    const qint64 length = file.size();
    if (length <= Id3v1Tag::Size || !file.seek(length - Id3v1Tag::Size)) {
        return std::nullopt;
    }
    return Id3v1Tag::fromBytes(file.read(Id3v1Tag::Size));
}

}  // namespace

std::optional<Id3v1Tag> ReadId3v1Tag(const QString& winPath) {
    const std::optional<platform::ReadOnlyFile> file = platform::ReadOnlyFile::open(winPath);
    if (!file || file->size() <= Id3v1Tag::Size) {
        return std::nullopt;
    }
    std::array<char, Id3v1Tag::Size> bytes;
    return file->readExactly(file->size() - Id3v1Tag::Size, bytes.data(), Id3v1Tag::Size)
               ? Id3v1Tag::fromBytes(QByteArrayView(bytes.data(), Id3v1Tag::Size))
               : std::nullopt;
}

std::optional<Id3v1Fields> ReadId3v1Fields(const QString& winPath) {
    const std::optional<Id3v1Tag> block = ReadId3v1Tag(winPath);
    if (!block) {
        return std::nullopt;
    }
    return block->fields(platform::AnsiCodec::system());
}

Id3v1Write WriteId3v1Fields(const QString& winPath, const QString& title, const QString& artist,
                            const QString& album, const QString& year, const QString& comment,
                            int track, std::optional<quint8> genre) {
    if (track < 0 || track > 255) {
        return Id3v1Write::TrackOutOfRange;
    }
    // Written only through the file the checked walk opened: no link swapped in can divert it.
    // Unbuffered: what a failed write left unwritten must not follow when the file closes.
    const int fd = platform::Machine::current().drives().openReadWrite(winPath);
    QFile file;
    if (fd < 0 ||
        !file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            close(fd);
        }
        return Id3v1Write::CannotWrite;
    }
    const std::optional<Id3v1Tag> existing = blockOf(file);
    Id3v1Tag block = existing.value_or(Id3v1Tag());
    const platform::AnsiCodec codec = platform::AnsiCodec::system();
    using Text = Id3v1Tag::Text;
    block.setText(Text::Title, title, codec);
    block.setText(Text::Artist, artist, codec);
    block.setText(Text::Album, album, codec);
    block.setText(Text::Year, year, codec);
    block.setText(Text::Comment, comment, codec);
    block.setTrack(static_cast<quint8>(track));
    if (genre) {
        block.setGenre(*genre);
    }
    // An existing block keeps its marker: only the bytes after it are written.
    const qint64 length = file.size();
    const qint64 marker = existing ? 3 : 0;
    const QByteArrayView bytes = block.bytes().sliced(marker);
    const qint64 at = existing ? length - Id3v1Tag::Size + marker : length;
    if (file.seek(at) && file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush()) {
        return Id3v1Write::Written;
    }
    // A new block cut short (a full disk) goes again: the file keeps its old length.
    if (!existing) {
        file.resize(length);
    }
    return Id3v1Write::CannotWrite;
}
