/*
 * Checks readMpegFacts and readPlayLength on MP3 files written to a mapped drive E:. Together they
 * report length, average bit rate, sample rate, channels, version, layer, mode and CRC flag. Songs
 * are either built by Mp3Builder with known frame counts or encoded once by sox and lame in a
 * temporary folder. Every read goes through factsOf, which also demands that readPlayLength alone
 * gives exactly the same length. The cases cover constant and variable rates with Xing or VBRI
 * headers, tags at either end, files with no audio, headers that overstate their frame count, and
 * truncated files.
 */
#include "platform/media/mpegfacts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"

using platform::MpegFacts;

namespace {

// A path that cannot be opened gives nullopt without calling the reader, so callers see a missing
// file and a file without audio alike.
std::optional<MpegFacts> readMpegFacts(const QString& winPath) {
    const std::optional<platform::ReadOnlyFile> file = platform::ReadOnlyFile::open(winPath);
    return file ? platform::readMpegFacts(*file) : std::nullopt;
}

std::optional<double> readPlayLength(const QString& winPath) {
    const std::optional<platform::ReadOnlyFile> file = platform::ReadOnlyFile::open(winPath);
    return file ? platform::readPlayLength(*file) : std::nullopt;
}

// Files on a drive E: of their own.
class MpegFactsTest : public ::testing::Test {
protected:
    // E: is mapped before each test so the paths that write() returns resolve.
    void SetUp() override { machine.mapDrive('E'); }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString winPath = "E:\\" + name;
        machine.writeFile(winPath, bytes);
        return winPath;
    }

    std::optional<MpegFacts> factsOf(const Mp3Builder& song) { return factsOf(song.bytes()); }

    // The facts of the song, after checking that the play length alone is the same.
    std::optional<MpegFacts> factsOf(const QByteArray& song) {
        // Every song checked through factsOf is written under the same name, song.mp3.
        const QString path = write("song.mp3", song);
        std::optional<MpegFacts> facts = readMpegFacts(path);
        const std::optional<double> length = readPlayLength(path);
        EXPECT_EQ(length.has_value(), facts.has_value());
        if (facts && length) {
            // The comparison is exact, so both readers must reach the length by the same
            // arithmetic.
            EXPECT_EQ(*length, facts->lengthSeconds);
        }
        return facts;
    }

    MachineFixture machine;
};

// version is 1, 2 or 25 (for MPEG 2.5). mode follows the header's channel-mode field: 0 stereo, 1
// joint stereo, 2 dual channel, 3 mono.
struct StreamCase {
    const char* name;
    Mp3Builder song;
    double lengthSeconds;
    int bitRate;
    int sampleRate;
    int channels;
    int version;
    int mode;
    bool crc;
};

// Failure messages name the case instead of dumping the builder's bytes.
void PrintTo(const StreamCase& c, std::ostream* out) {
    *out << c.name;
}

// On its own this is a file of tags only; audio frames are added by the caller.
Mp3Builder taggedSong() {
    return Mp3Builder()
        .id3v2Frame("TIT2", Mp3Builder::textFrameBody("Morning"))
        .id3v2Frame("TPE1", Mp3Builder::textFrameBody("Somebody"))
        .id3v1("Morning", "Somebody", "Album", "1999", "comment", 3, 12);
}

// A cover picture's worth of tag in front, which must not count as play time.
Mp3Builder bigV24TaggedSong() {
    return Mp3Builder()
        .id3v2Version(4)
        .id3v2Frame("TIT2", Mp3Builder::textFrameBody(QString::fromUtf8("Ümlaut ☃"), true))
        .id3v2Padding(200000)
        .id3v1("Title", "Artist", "Album", "2001", "a v1.0 comment of thirty chars", -1, 7);
}

// A layer III frame holds 1152 samples in MPEG 1 and 576 in MPEG 2 and 2.5. So 2286 frames at
// 44100 Hz last 2286 × 1152 / 44100 = 59.7159 s, and 500 MPEG 2.5 frames at 8000 Hz last 500 × 576
// / 8000 = 36.0 s. The rate lists {128, 192, 256, 320} and {128, 320} both average 224 kbit/s, and
// {32, 64} averages 48.
const StreamCase kStreams[] = {
    {"Cbr2286Frames", Mp3Builder().frames(2286), 59.7159, 128000, 44100, 2, 1, 1, false},
    {"Cbr245Seconds", Mp3Builder().frames(9379), 245.0024, 128000, 44100, 2, 1, 1, false},
    {"Stereo48k",
     Mp3Builder().frames(500).sampleRate(48000).bitRate(320).channelMode(Mp3Builder::Stereo), 12.0,
     320000, 48000, 2, 1, 0, false},
    {"Mono32k", Mp3Builder().frames(500).sampleRate(32000).bitRate(32).mono(), 18.0, 32000, 32000,
     1, 1, 3, false},
    {"DualChannel", Mp3Builder().frames(500).bitRate(192).channelMode(Mp3Builder::DualChannel),
     13.0612, 192000, 44100, 2, 1, 2, false},
    {"Checksummed", Mp3Builder().frames(500).crc(), 13.0612, 128000, 44100, 2, 1, 1, true},
    {"Mpeg2", Mp3Builder().frames(500).sampleRate(22050).bitRate(64), 13.0612, 64000, 22050, 2, 2,
     1, false},
    {"Mpeg25Mono", Mp3Builder().frames(500).sampleRate(8000).bitRate(8).mono(), 36.0, 8000, 8000, 1,
     25, 3, false},
    // Variable streams: the header's frame count gives the time, the bytes the average rate.
    {"XingVbr", Mp3Builder().frames(1000).vbr({128, 192, 256, 320}), 26.1224, 224000, 44100, 2, 1,
     1, false},
    {"XingVbrChecksummed", Mp3Builder().frames(1000).vbr({128, 320}).crc(), 26.1224, 224000, 44100,
     2, 1, 1, true},
    {"XingVbrMpeg2Mono", Mp3Builder().frames(500).sampleRate(24000).vbr({32, 64}).mono(), 12.0,
     48000, 24000, 1, 2, 3, false},
    {"VbriVbr", Mp3Builder().frames(1000).vbr({128, 320}).vbri(), 26.1224, 224000, 44100, 2, 1, 1,
     false},
    // Tags at either end are neither play time nor bit rate.
    {"Id3v23AndId3v1", taggedSong().frames(2286), 59.7159, 128000, 44100, 2, 1, 1, false},
    {"BigId3v24AndId3v10", bigV24TaggedSong().frames(2286), 59.7159, 128000, 44100, 2, 1, 1, false},
    {"XingVbrBetweenTags", bigV24TaggedSong().frames(1000).vbr({128, 192, 256, 320}), 26.1224,
     224000, 44100, 2, 1, 1, false},
};

class MpegStreamTest : public MpegFactsTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(MpegStreamTest, ReportsTheStreamOfTheFile) {
    const StreamCase& c = GetParam();
    const std::optional<MpegFacts> facts = factsOf(c.song);
    ASSERT_TRUE(facts.has_value());
    EXPECT_NEAR(facts->lengthSeconds, c.lengthSeconds, 0.001);
    // Checking the builder's own seconds as well keeps the table and the builder in step.
    EXPECT_NEAR(facts->lengthSeconds, c.song.seconds(), 0.001);
    // Padding bytes make a file's average rate a few bits off the nominal one.
    EXPECT_NEAR(facts->bitRate, c.bitRate, 50);
    EXPECT_EQ(facts->sampleRate, c.sampleRate);
    EXPECT_EQ(facts->channels, c.channels);
    EXPECT_EQ(facts->version, c.version);
    EXPECT_EQ(facts->layer, 3);
    EXPECT_EQ(facts->mode, c.mode);
    EXPECT_EQ(facts->crc, c.crc);
}

// Each case's name becomes the test name's suffix, so the names must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Streams, MpegStreamTest, ::testing::ValuesIn(kStreams),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MpegFactsTest, NothingForFilesWithoutMpegAudio) {
    // Plain text, an empty file, zeros and a file of tags alone are all refused. So are a missing
    // path and the drive root, which is a folder.
    const QString text = write("notes.mp3", QByteArray("just some words\n").repeated(4000));
    const QString empty = write("empty.mp3", {});
    const QString zeros = write("zeros.mp3", QByteArray(100000, '\0'));
    const QString onlyTags = write("tags.mp3", taggedSong().bytes());
    for (const QString& path : {text, empty, zeros, onlyTags, QStringLiteral("E:\\gone\\song.mp3"),
                                QStringLiteral("E:\\")}) {
        EXPECT_FALSE(readMpegFacts(path).has_value()) << path.toStdString();
        EXPECT_FALSE(readPlayLength(path).has_value()) << path.toStdString();
    }
}

// A header that counts far more frames than the file holds is believed: nothing past the first
// frame is read.
TEST_F(MpegFactsTest, TakesTheLengthFromTheHeaderNotFromTheFrames) {
    // Only ten frames are present, yet the length must be 5000 × 1152 / 44100 ≈ 130.61 s,
    // whichever of the two header kinds states it.
    for (Mp3Builder song :
         {Mp3Builder().frames(10).vbr({128, 192}).headerFrameCount(5000),
          Mp3Builder().frames(10).vbr({128, 192}).vbri().headerFrameCount(5000)}) {
        const std::optional<MpegFacts> facts = factsOf(song);
        ASSERT_TRUE(facts.has_value());
        EXPECT_NEAR(facts->lengthSeconds, 5000 * 1152 / 44100.0, 0.001);
    }
}

// Without a header the time comes from the size: frames that follow the first two are not looked
// at, so zeros in their place still count as audio.
TEST_F(MpegFactsTest, TakesAConstantRateLengthFromTheSize) {
    // Two real frames and a million zero bytes: about 1,000,000 × 8 / 128000 ≈ 62.5 s.
    const QByteArray song = Mp3Builder().frames(2).bytes() + QByteArray(1000000, '\0');
    const std::optional<MpegFacts> facts = factsOf(song);
    ASSERT_TRUE(facts.has_value());
    EXPECT_NEAR(facts->lengthSeconds, song.size() * 8 / 128000.0, 0.001);
}

// Each thread reuses one decoder handle; what one file told must not stay for the next.
TEST_F(MpegFactsTest, EachFileReportsItsOwnFacts) {
    // The order matters. The VBR file with a 5000-frame header and a CRC is read first, then text,
    // then a mono constant-rate file. A kept frame count, CRC flag or channel count would show up
    // as about 130.6 s, crc true or two channels.
    const QString vbr =
        write("vbr.mp3", Mp3Builder().frames(10).vbr({320}).headerFrameCount(5000).crc().bytes());
    const QString text = write("notes.mp3", "no audio here");
    const QString cbr = write("cbr.mp3", Mp3Builder().frames(2286).mono().bytes());
    ASSERT_TRUE(readMpegFacts(vbr).has_value());
    EXPECT_FALSE(readMpegFacts(text).has_value());
    const std::optional<MpegFacts> facts = readMpegFacts(cbr);
    ASSERT_TRUE(facts.has_value());
    EXPECT_NEAR(facts->lengthSeconds, 59.7159, 0.001);
    EXPECT_EQ(facts->bitRate, 128000);
    EXPECT_EQ(facts->channels, 1);
    EXPECT_FALSE(facts->crc);
}

// Songs as encoders write them, cut and framed as they come. A length counted by a header is
// believed; without one the audio's bytes give it.
class EncodedSongTest : public MpegFactsTest {
protected:
    // This runs once for all EncodedSongTest cases. It makes three seconds of a 440 Hz stereo
    // tone, then encodes it five ways: a constant rate with an Info header, the same without one
    // (-t), a -V 2 variable rate, a tagged constant rate, and sox's own encoding.
    static void SetUpTestSuite() {
        folder = new QTemporaryDir;
        run("sox", {"-n", "-r", "44100", "-c", "2", "tone.wav", "synth", "3", "sine", "440"});
        run("lame", {"--quiet", "-b", "128", "tone.wav", "cbr.mp3"});
        run("lame", {"--quiet", "-t", "-b", "128", "tone.wav", "bare.mp3"});
        run("lame", {"--quiet", "-V", "2", "tone.wav", "vbr.mp3"});
        run("lame",
            {"--quiet", "-b", "128", "--tt", "A title", "--id3v2-only", "tone.wav", "tagged.mp3"});
        run("sox", {"tone.wav", "-C", "128", "sox.mp3"});
    }
    static void TearDownTestSuite() { delete folder; }

    // A failing ASSERT returns from run only, so later encodes still start. The missing file then
    // shows up through made() returning an empty array.
    static void run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(folder->path());
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForFinished(60000) && process.exitCode() == 0)
            << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    }
    // An empty array stands for a file that could not be read; the test asserts against it.
    static QByteArray made(const char* name) {
        QFile file(folder->filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Created in SetUpTestSuite and deleted in TearDownTestSuite; QTemporaryDir removes its folder
    // on destruction.
    static inline QTemporaryDir* folder = nullptr;
};

TEST_F(EncodedSongTest, ReportsTheLengthEncodersWrote) {
    const QByteArray bare = made("bare.mp3");
    const QByteArray junk = QByteArray("not a frame ").repeated(100);
    struct Case {
        const char* name;
        QByteArray song;
        int bitRate;  // 0: a variable stream
    };
    const Case cases[] = {
        {"lame constant rate, Info header", made("cbr.mp3"), 128000},
        {"lame constant rate, no header", bare, 128000},
        {"lame variable rate, Xing header", made("vbr.mp3"), 0},
        {"ID3v2 tag in front", made("tagged.mp3"), 128000},
        {"sox", made("sox.mp3"), 128000},
        {"junk before the first frame", junk + bare, 128000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.song.isEmpty());
        const std::optional<MpegFacts> facts = factsOf(c.song);
        ASSERT_TRUE(facts.has_value());
        // Three seconds of tone, with the encoder's delay and padding: under three more frames.
        EXPECT_GE(facts->lengthSeconds, 3.0);
        // The upper bound is three extra frames: 3 × 1152 / 44100 ≈ 0.078 s.
        EXPECT_LT(facts->lengthSeconds, 3.0 + 3 * 1152 / 44100.0);
        EXPECT_EQ(facts->sampleRate, 44100);
        EXPECT_EQ(facts->channels, 2);
        EXPECT_EQ(facts->version, 1);
        EXPECT_EQ(facts->layer, 3);
        if (c.bitRate > 0) {
            EXPECT_EQ(facts->bitRate, c.bitRate);
        } else {
            EXPECT_GT(facts->bitRate, 32000);
            EXPECT_LT(facts->bitRate, 320000);
        }
    }
    // The same audio times the same whether a header counts it, a tag or junk comes first.
    const double bareLength = factsOf(bare)->lengthSeconds;
    EXPECT_NEAR(factsOf(made("cbr.mp3"))->lengthSeconds, bareLength, 0.001);
    EXPECT_EQ(factsOf(made("tagged.mp3"))->lengthSeconds, factsOf(made("cbr.mp3"))->lengthSeconds);
    EXPECT_EQ(factsOf(junk + bare)->lengthSeconds, bareLength);
}

TEST_F(EncodedSongTest, TimesATruncatedSongByWhatItsHeaderOrItsBytesTell) {
    const QByteArray vbr = made("vbr.mp3");
    const QByteArray bare = made("bare.mp3");
    // Half the Xing VBR file still times as the whole, because the header's frame count is
    // believed.
    const std::optional<MpegFacts> cutVbr = factsOf(vbr.left(vbr.size() / 2));
    ASSERT_TRUE(cutVbr.has_value());
    EXPECT_EQ(cutVbr->lengthSeconds, factsOf(vbr)->lengthSeconds);
    const QByteArray cutBare = bare.left(bare.size() / 2 + 101);
    const std::optional<MpegFacts> cut = factsOf(cutBare);
    ASSERT_TRUE(cut.has_value());
    // The headerless file cut mid-stream times by its bytes alone: size × 8 / 128000.
    EXPECT_NEAR(cut->lengthSeconds, cutBare.size() * 8 / 128000.0, 1e-9);
}

}  // namespace
