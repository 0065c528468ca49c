// Loads arbitrary bytes as an MP3 file into the tag object, changes it and saves it.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "platform/files/uniquefd.h"
#include "platform/machine/drivemap.h"
#include "platform/machine/machine.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/tags/clsid3mp3.h"

namespace {

struct Setup {
    int argc = 1;
    char name[12] = "tag_fuzzer";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    // The song lies in memory where the system has a place for it: a save's flushes are free.
    QTemporaryDir dir{(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                 : QDir::tempPath()) +
                      QStringLiteral("/tag_fuzzer-XXXXXX")};
    QByteArray song;

    Setup() {
        const QString drive = dir.filePath(QStringLiteral("c"));
        QDir().mkpath(drive);
        QDir().mkpath(dir.filePath(QStringLiteral("machine")));
        QFile ini(dir.filePath(QStringLiteral("machine/machine.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[System]\nAnsiCodePage=1252\n[Drives]\nC=" + QFile::encodeName(drive) + "\n");
        ini.close();
        qputenv("TUNEWRIGHT_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine"))));
        platform::Machine::reload();
        song = QFile::encodeName(drive + QStringLiteral("/f.mp3"));
    }
};

bool writeSong(const QByteArray& path, const uint8_t* data, size_t size) {
    // A save that grew the tag put a new file in the song's place: the path is opened anew.
    const platform::UniqueFd file(
        open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    return file.isOpen() && write(file.get(), data, size) == ssize_t(size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    if (!writeSong(setup.song, data, size)) {
        return 0;
    }

    const ScriptedPrompts prompts;
    // As a command does, the run opens the drive's folder once, not at every look-up.
    const platform::KeepDrivesOpen drivesOpen;
    clsID3MP3 tag;
    tag.setFilename(QStringLiteral("C:\\f.mp3"));
    (void)tag.Track();
    (void)tag.TotalTracks();
    (void)tag.Year();
    (void)tag.Picture();
    tag.setArtist(QStringLiteral("\u3042rtist"));
    if (size % 2 == 0) {
        tag.setComments(QString());
    }
    tag.Update();
    // The costly steps each on a share of the inputs, chosen apart so that every mix is reached:
    // a second save over the file the first one wrote, and the library's own slow read of the
    // file for the ID3v1 strip or question.
    if (size % 4 < 2) {
        tag.Update();
    }
    if (size % 3 == 0) {
        tag.StripTags(ID3TT_ID3V1);
    } else if (size % 3 == 1) {
        (void)tag.HasTagType(ID3TT_ID3V1);
    }
    return 0;
}
