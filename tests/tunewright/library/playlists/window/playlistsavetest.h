#pragma once

#include <QDir>

#include "platform/files/winattributes.h"
#include "platform/files/winfiles.h"
#include "tests/tunewright/library/playlists/window/playlistwindowtest.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/library/songs/rowkey.h"

using namespace Qt::StringLiterals;
using Button = platform::Prompts::Button;
namespace files = platform::files;

// Saving from a started main window, with C:\Lists there and a player at E: (E:\Lists there)
// as detection would set it.
class PlaylistSaveTest : public PlaylistWindowTest {
protected:
    void SetUp() override {
        PlaylistWindowTest::SetUp();
        // A player is there: where the save goes wrong, its list file must not be written.
        player = machine.mapDrive('E');
        DeviceDrive = u"E:\\"_s;
        QDir().mkpath(machine.host(u"C:\\Lists"_s));
        QDir().mkpath(player + u"/Lists"_s);
    }
    void TearDown() override {
        DeviceDrive.clear();
        PlaylistWindowTest::TearDown();
    }
    // A row for the song, its text its file name.
    void addRow(const QString& path) {
        ListRowModel& rows = window.ListView2->rows();
        rows.addRow(RowKey(rows.count() + 1, path), path.sliced(path.lastIndexOf(u'\\') + 1));
    }
    void save(const QString& m3u) {
        prompts.answerSaveFile(m3u);
        run("mnuSave");
    }
    void open(const QString& m3u) {
        prompts.answerFile(m3u);
        run("mnuPlist");
    }
    // C:\Lists\rock.m3u as the user left it, marked with the attributes, and a play list of
    // C:\Music\a.mp3 to save over it.
    void oldPlaylist(const QByteArray& bytes, unsigned attributes) {
        machine.writeFile(u"C:\\Lists\\rock.m3u"_s, bytes);
        ASSERT_TRUE(files::setAttributesAt(u"C:\\Lists\\rock.m3u"_s, attributes, attributes));
        addRow(u"C:\\Music\\a.mp3"_s);
    }
    bool playerListWritten() const { return QFile::exists(player + u"/Lists/rock.krv"_s); }

    QString player;
};

