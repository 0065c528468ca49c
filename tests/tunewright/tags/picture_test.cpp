/*
 * Tests how the ID3v2 picture frame (APIC) is read into and set from platform::Picture. encoded()
 * builds small solid-colour images, apic() wraps one in a frame body, and each test loads a file,
 * reads or sets the picture, saves with Update and inspects the APIC bodies on disk. Only a
 * picture frame with an empty description is shown and replaced. The fixture points TMPDIR at a
 * folder of its own, so a test can see that picture handling leaves no temporary files and can
 * make Update fail by taking that folder away.
 */
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "tests/tunewright/tags/tagfiletest.h"
#include "tunewright/tags/clsid3mp3.h"

namespace {

// Returns a 4 by 3 image filled with one colour, encoded in the given Qt image format (such as
// "PNG" or "BMP") into a byte array through an in-memory QBuffer.
QByteArray encoded(QColor colour, const char* format) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray apic(const QByteArray& description, const QByteArray& png) {
    // Body laid out as an ID3v2 attached picture: a text-encoding byte of zero, the MIME type
    // "image/png" and its terminator, a picture-type byte, the description and its terminator,
    // then the image bytes. The length 12 keeps the embedded zero bytes a plain C string would cut
    // off; the MIME type stays PNG whatever data is passed.
    return QByteArray("\0image/png\0\x03", 12) + description + '\0' + png;
}

}  // namespace

// Picture files pass through a temporary folder of the test's own, which must end up empty.
class PictureTest : public TagFileTest {
protected:
    // temp_ is built before previous_ is read and before TMPDIR changes, so the folder itself lies
    // in the outer temporary location and TMPDIR then points inside it.
    PictureTest() : previous_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(temp_.path()));
    }
    ~PictureTest() override {
        // Runs before the members are destroyed: the check sees what the code under test left, and
        // TMPDIR is restored before temp_ removes its folder.
        EXPECT_TRUE(QDir(temp_.path()).isEmpty());
        qputenv("TMPDIR", previous_);
    }

    // Declared first, so it is encoded before temp_ and the TMPDIR change exist.
    const QByteArray red_ = encoded(Qt::red, "PNG");
    QTemporaryDir temp_;
    QByteArray previous_;
};

TEST_F(PictureTest, AnUnchangedPictureStaysByteForByte) {
    const QString path = write(song().id3v2Frame("APIC", apic("", red_)));
    clsID3MP3 tag;
    tag.setFilename(path);
    const platform::Picture picture = tag.Picture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.encoded(), red_);
    EXPECT_EQ(picture.image().pixelColor(0, 0), QColor(Qt::red));

    // Data equal to the stored picture leaves its record unmarked, so the save writes the original
    // body, description and all, unchanged.
    tag.setPicture(platform::Picture::fromData(red_));
    EXPECT_FALSE(tag.colFrames().first().bChanged);
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(onDisk(path).bodies("APIC"), QList<QByteArray>{apic("", red_)});
}

TEST_F(PictureTest, ANewPictureIsWrittenAsItsFileBytesWithItsType) {
    const QByteArray blue = encoded(Qt::blue, "BMP");
    // The picture comes from a file; its bytes are written as they are, not re-encoded, with a
    // MIME type matching the BMP data.
    const QString picturePath = machine_.writeFile(QStringLiteral("C:\\cover.bmp"), blue);
    const QString path = write(song().id3v2Frame("APIC", apic("", red_)));
    clsID3MP3 tag;
    tag.setFilename(path);
    tag.setPicture(platform::Picture::fromFile(picturePath));
    tag.setPicture(platform::Picture::fromFile(picturePath));  // the same again: still written
    ASSERT_TRUE(tag.Update());
    const QList<QByteArray> frames = onDisk(path).bodies("APIC");
    // The old red picture is replaced, not kept beside the new one.
    ASSERT_EQ(frames.size(), 1);
    const Id3v2Reader::AttachedPicture written = Id3v2Reader::picture(frames.first());
    EXPECT_EQ(written.data, blue);
    EXPECT_EQ(written.mimeType, "image/bmp");
    EXPECT_EQ(tag.Picture().image().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(PictureTest, AnEmptyPictureRemovesTheFrame) {
    const QString path = write(song()
                                   .id3v2Frame("APIC", apic("", red_))
                                   .id3v2Frame("TIT2", Mp3Builder::textFrameBody("t")));
    clsID3MP3 tag;
    tag.setFilename(path);
    // A null picture marks the picture frame deleted; TIT2 keeps its place and the genre record
    // follows.
    tag.setPicture(platform::Picture());
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(onDisk(path).ids(), (QList<QByteArray>{"TIT2", "TCON"}));
    EXPECT_TRUE(tag.Picture().isNull());
}

TEST_F(PictureTest, OnlyPicturesWithoutDescriptorAreShownOrChanged) {
    const QByteArray green = encoded(Qt::green, "PNG");
    const QString path = write(song().id3v2Frame("APIC", apic("back", green)));
    clsID3MP3 tag;
    tag.setFilename(path);
    // The only frame has the description "back", so it is not the one shown and the tag reads as
    // having no picture.
    EXPECT_TRUE(tag.Picture().isNull());
    tag.setPicture(platform::Picture());  // nothing to remove
    EXPECT_FALSE(tag.colFrames().first().bDeleted);
    // With no descriptionless frame, the new picture is added as a new frame after the described
    // one, which keeps its data and description.
    tag.setPicture(platform::Picture::fromData(red_));
    ASSERT_TRUE(tag.Update());
    const QList<QByteArray> frames = onDisk(path).bodies("APIC");
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(Id3v2Reader::picture(frames.at(0)).data, green);
    EXPECT_EQ(Id3v2Reader::picture(frames.at(0)).description, "back");
    EXPECT_EQ(Id3v2Reader::picture(frames.at(1)).data, red_);
}

// Other programs put several pictures without a description in one tag: the first is shown and
// changed, the others stay as they stood.
TEST_F(PictureTest, OfTwoPicturesWithOneKeyTheFirstIsShownAndTheOtherStays) {
    const QByteArray green = encoded(Qt::green, "PNG");
    const QByteArray blue = encoded(Qt::blue, "PNG");
    const QString path =
        write(song().id3v2Frame("APIC", apic("", green)).id3v2Frame("APIC", apic("", red_)));
    clsID3MP3 tag;
    tag.setFilename(path);
    // The first of the two frames is what Picture() reads; the new data replaces it in place while
    // the second keeps its red bytes.
    EXPECT_EQ(tag.Picture().encoded(), green);
    tag.setPicture(platform::Picture::fromData(blue));
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(onDisk(path).bodies("APIC"), (QList<QByteArray>{apic("", blue), apic("", red_)}));
}

TEST_F(PictureTest, DataThatIsNoPictureReadsAsNone) {
    const QString path = write(song().id3v2Frame("APIC", apic("", "not a picture")));
    clsID3MP3 tag;
    tag.setFilename(path);
    // Bytes that do not decode as an image give a null picture, yet the frame is written back
    // untouched.
    EXPECT_TRUE(tag.Picture().isNull());
    ASSERT_TRUE(tag.Update());
    EXPECT_EQ(onDisk(path).bodies("APIC"), QList<QByteArray>{apic("", "not a picture")});
}

TEST_F(PictureTest, WithoutATemporaryFolderANewPictureIsNotSaved) {
    const QString path = write(song());
    clsID3MP3 tag;
    tag.setFilename(path);
    tag.setPicture(platform::Picture::fromData(red_));
    const QByteArray before = bytes(path);
    // Pointing TMPDIR at a folder that does not exist makes Update fail, and the file keeps the
    // bytes read just before.
    qputenv("TMPDIR", QFile::encodeName(temp_.filePath(QStringLiteral("gone"))));
    EXPECT_FALSE(tag.Update());
    EXPECT_EQ(bytes(path), before);
    // Back to the fixture's folder before the tag goes out of scope.
    qputenv("TMPDIR", QFile::encodeName(temp_.path()));
}
