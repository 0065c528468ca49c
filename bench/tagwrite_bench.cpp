// Times writing one frame (a new title) into the ID3v2 tag of many songs, each a whole process
// as a person runs it: through the tag object against a plain rewrite of the same tag bytes
// (read the tag, write it back in place), the same flushed to the disk file by file, and, when
// python3-mutagen is installed (apt-get install python3-mutagen), against mutagen. Counts the
// lseek calls per file with strace. The songs lie in TMPDIR: TMPDIR=/dev/shm leaves the disk out.
// Run by hand: build/bench/tagwrite_bench [files] [runs] [cover KB]; a cover of 160 KB, as stores
// sell them, shows what the copies of a large tag cost. For a profiler, --profile with the same
// arguments makes the songs and runs the tag object's passes alone, in this very process.
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

#include "bench/medianrun.h"
#include "bench/syscallcount.h"
#include "platform/machine/machine.h"
#include "platform/process/freedmemory.h"
#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tunewright/tags/clsid3mp3.h"

namespace {

QString winPathOf(int file) {
    return QStringLiteral("C:\\Music\\song%1.mp3").arg(file, 4, 10, QChar(u'0'));
}

QString hostOf(const QString& winPath) {
    return platform::Machine::current().drives().toHost(winPath).value_or(QString());
}

// Songs as a ripper leaves them: a few text frames, a cover (small by default), room to spare.
void makeFiles(int files, int coverKilobytes) {
    const QByteArray cover(coverKilobytes * 1024, '\x5a');
    for (int i = 0; i < files; ++i) {
        Mp3Builder()
            .frames(400)
            .id3v2Frame("TIT2", Mp3Builder::textFrameBody(QStringLiteral("Song %1").arg(i)))
            .id3v2Frame("TPE1", Mp3Builder::textFrameBody(QStringLiteral("Artist")))
            .id3v2Frame("TALB", Mp3Builder::textFrameBody(QStringLiteral("Album")))
            .id3v2Frame("TRCK", Mp3Builder::textFrameBody(QStringLiteral("%1").arg(i % 20)))
            .id3v2Frame("APIC", QByteArray("\0image/jpeg\0\x03\0", 14) + cover)
            .id3v2Padding(1024)
            .writeTo(hostOf(winPathOf(i)));
    }
}

QString titleOf(int file, int run) {
    return QStringLiteral("Run %1 song %2").arg(run, 3, 10, QChar(u'0')).arg(file, 4, 10, QChar(u'0'));
}

void tagObjectPass(int files, int run) {
    for (int i = 0; i < files; ++i) {
        clsID3MP3 tag;
        tag.setFilename(winPathOf(i));
        tag.setTitle(titleOf(i, run));
        tag.Update();
    }
}

// The least a tag writer does: read the tag by its header and write the same bytes back; when
// flushed, on the disk before the next file, as a save that survives a power loss must be.
void plainPass(int files, bool flushed) {
    for (int i = 0; i < files; ++i) {
        const int fd = open(QFile::encodeName(hostOf(winPathOf(i))).constData(), O_RDWR);
        unsigned char header[10];
        if (fd < 0 || pread(fd, header, 10, 0) != 10) {
            continue;
        }
        const size_t size = 10 + (size_t(header[6]) << 21 | size_t(header[7]) << 14 |
                                   size_t(header[8]) << 7 | header[9]);
        QByteArray tag(qsizetype(size), Qt::Uninitialized);
        if (pread(fd, tag.data(), size, 0) == ssize_t(size)) {
            (void)!pwrite(fd, tag.constData(), size, 0);
            if (flushed) {
                fdatasync(fd);
            }
        }
        close(fd);
    }
}

const char* const kMutagenPass = R"(
import sys
from mutagen.id3 import ID3, TIT2
folder, files, run = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
for i in range(files):
    tag = ID3(f"{folder}/song{i:04d}.mp3")
    tag.add(TIT2(encoding=1, text=f"Run {run:03d} song {i:04d}"))
    tag.save(v2_version=3)
)";

// The Debian python, where python3-mutagen goes, before any other on the path.
QString mutagenPython() {
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import mutagen")});
        if (probe.waitForFinished(-1) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0) {
            return python;
        }
    }
    return {};
}

void runProcess(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
}

int runPass(const QString& pass, int files, int run) {
    if (pass == u"tags") {
        tagObjectPass(files, run);
    } else if (pass == u"plain" || pass == u"flushed") {
        plainPass(files, pass == u"flushed");
    }
    return 0;
}

QStringList passArguments(const char* pass, int files, int run) {
    return {QStringLiteral("--pass"), QString::fromLatin1(pass), QString::number(files),
            QString::number(run)};
}

std::optional<double> lseeksPerFile(const char* pass, int files) {
    const auto calls = countSystemCalls(passArguments(pass, files, 999), "lseek");
    const auto start = countSystemCalls(passArguments("none", files, 999), "lseek");
    if (!calls) {
        return std::nullopt;
    }
    return double(*calls - start.value_or(0)) / files;
}

// A virtual machine's processors need not run at one speed, and each one's speed changes with
// the load its host puts beside it: a pass that landed on a slow one and its baseline on a fast
// one made the ratio swing from 1.4x to 2.2x. The passes, and the programs they start, stay on
// the processor the bench started on.
void stayOnOneProcessor() {
    const int processor = sched_getcpu();
    if (processor < 0) {
        return;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    sched_setaffinity(0, sizeof one, &one);
}

}  // namespace

int main(int argc, char** argv) {
    // The passes hold tags as the program does.
    platform::keepFreedMemory();
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().sliced(1);
    if (arguments.size() == 4 && arguments.at(0) == u"--pass") {
        return runPass(arguments.at(1), arguments.at(2).toInt(), arguments.at(3).toInt());
    }
    const bool profile = !arguments.isEmpty() && arguments.at(0) == u"--profile";
    const QStringList counts = arguments.sliced(profile ? 1 : 0);
    const int files = counts.size() > 0 ? counts.at(0).toInt() : 300;
    const int runs = counts.size() > 1 ? counts.at(1).toInt() : 5;
    const int coverKilobytes = counts.size() > 2 ? counts.at(2).toInt() : 24;

    MachineFixture machine;
    machine.mapDrive('C');
    makeFiles(files, coverKilobytes);
    if (profile) {
        for (int run = 1; run <= runs; ++run) {
            tagObjectPass(files, run);
        }
        return 0;
    }
    stayOnOneProcessor();
    const QString self = QCoreApplication::applicationFilePath();
    const QString folder = hostOf(QStringLiteral("C:\\Music"));
    const QString python = mutagenPython();
    const bool mutagen = !python.isEmpty();
    int run = 0;
    const QList<QList<double>> times = timesOf(
        runs, {{[&] { runProcess(self, passArguments("tags", files, ++run)); }},
               {[&] { runProcess(self, passArguments("plain", files, run)); }},
               {[&] { runProcess(self, passArguments("flushed", files, run)); }},
               {[&] {
                   if (mutagen) {
                       runProcess(python,
                                  {QStringLiteral("-c"), QString::fromLatin1(kMutagenPass),
                                   folder, QString::number(files), QString::number(run)});
                   }
               }}});
    const std::optional<double> seeks = lseeksPerFile("tags", files);
    std::printf("tagwrite %d files, %d KB covers: tag object %.0f ms, plain rewrite %.0f ms "
                "(%.2fx), flushed %.0f ms (%.2fx)",
                files, coverKilobytes, median(times.at(0)), median(times.at(1)),
                medianRatio(times.at(0), times.at(1)), median(times.at(2)),
                medianRatio(times.at(0), times.at(2)));
    if (mutagen) {
        std::printf(", mutagen %.0f ms (%.2fx)", median(times.at(3)),
                    medianRatio(times.at(0), times.at(3)));
    } else {
        std::printf(", mutagen not installed");
    }
    if (seeks) {
        std::printf(", %.1f lseek a file", *seeks);
    }
    std::printf("\n");
    return 0;
}
