// Loads arbitrary bytes as an MP3 file into the tag object, changes it and saves it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "platform/machine/machine.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/tags/clsid3mp3.h"

namespace {

struct Setup {
    int argc = 1;
    char name[12] = "tag_fuzzer";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    QTemporaryDir dir;
    QString song;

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
        song = drive + QStringLiteral("/f.mp3");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    QFile file(setup.song);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 0;
    }
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    const ScriptedPrompts prompts;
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
    tag.Update();
    (void)tag.HasTagType(1);
    tag.StripTags(size % 3 == 0 ? 1 : 0);
    return 0;
}
