#pragma once

#include <QAction>
#include <QFile>
#include <QToolBar>

#include "tests/support/mp3builder.h"
#include "tests/tunewright/mainwindow/loadedwindowtest.h"
#include "tunewright/library/songs/listrowmodel.h"

// A started main window whose playlists are opened and saved through its menu entries and
// toolbar, with songs on C:.
class PlaylistWindowTest : public LoadedWindowTest {
protected:
    // Writes an MP3 file with an ID3v1 block at the path.
    void song(const QString& winPath, const QByteArray& title, int frames = 2) {
        machine.writeFile(winPath,
                          Mp3Builder().frames(frames).id3v1(title, "Band", "", "", "", 1, 8).bytes());
    }
    void run(const char* menuEntry) { window.menuEntry(QLatin1String(menuEntry))->trigger(); }
    QAction* toolbarEntry(const char* name) const {
        return window.Toolbar1->findChild<QAction*>(QLatin1String(name));
    }
    QByteArray bytes(const QString& winPath) const {
        QFile file(machine.host(winPath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Each row of the play list as its key and title.
    QStringList playList() const {
        const ListRowModel& rows = window.ListView2->rows();
        QStringList result;
        for (int row = 0; row < rows.count(); ++row) {
            result.append(rows.key(row) + u' ' + rows.subItem(row, 3));
        }
        return result;
    }
    QString panel4() const { return window.StatusBar1->text(4); }
};
