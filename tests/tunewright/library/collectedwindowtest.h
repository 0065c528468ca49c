#pragma once

#include <QAction>
#include <QToolBar>

#include "tests/support/mp3builder.h"
#include "tests/tunewright/mainwindow/loadedwindowtest.h"
#include "tunewright/library/songs/rowkey.h"

// A started main window whose songs are real MP3 files collected through "Add Directory".
class CollectedWindowTest : public LoadedWindowTest {
public:
    struct Song {
        const char* name;
        const char* title;
        const char* artist;
        int genre;  // the ID3v1 genre number: 0 Blues, 8 Jazz, 13 Pop, 17 Rock
    };

protected:
    // Writes the songs into the folder (frames of audio each, an ID3v1 block with the album
    // "Album") and collects that folder with its sub-folders.
    void collect(const QString& folder, const QList<Song>& songs, int frames = 2) {
        for (const Song& song : songs) {
            machine.writeFile(inFolder(folder, song.name),
                              Mp3Builder()
                                  .frames(frames)
                                  .id3v1(song.title, song.artist, "Album", "", "", 1, song.genre)
                                  .bytes());
        }
        collectAgain(folder);
    }
    void collectAgain(const QString& folder) {
        prompts.answerFolder(folder);
        window.Toolbar1->findChild<QAction*>(QStringLiteral("Add Directory"))->trigger();
    }
    static QString inFolder(const QString& folder, const char* name) {
        return folder + (folder.endsWith(u'\\') ? "" : "\\") + QLatin1String(name);
    }

    // A list's rows as "text key", in the order shown.
    static QStringList rows(const SongListView* list) {
        QStringList shown;
        for (int row = 0; row < list->rows().count(); ++row) {
            shown.append(list->rows().text(row) + ' ' + list->rows().key(row));
        }
        return shown;
    }
    // The paths of a list's rows, in the order shown.
    static QStringList paths(const SongListView* list) {
        QStringList shown;
        for (int row = 0; row < list->rows().count(); ++row) {
            shown.append(PathFromRowKey(list->rows().key(row)));
        }
        return shown;
    }
    QString panel(int number) const { return window.StatusBar1->text(number); }
};
