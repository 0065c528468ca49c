/*
 * Base fixture for play list window tests. collectSongs makes songs s01.mp3 and up and collects
 * them from C:\Music. The other helpers reach ListView2's row model and selection, trigger
 * Toolbar2 actions by object name, trigger menu entries, and read every cell of a row with the key
 * last.
 */
#pragma once

#include <QItemSelectionModel>

#include "tests/tunewright/library/collectedwindowtest.h"
#include "tunewright/library/playlistedit/playlisteditcommands.h"

// A main window whose play list shows songs s01.mp3, s02.mp3, ... collected from C:\Music.
class PlayListWindowTest : public CollectedWindowTest {
protected:
    // Collects the songs s01 to sNN, titled "Title 1" ... with the artist "Artist 1" ...
    void collectSongs(int count, int frames = 2) {
        // Each Song holds const char pointers into these arrays, so the arrays are kept as members
        // to outlive the call. Each call replaces the previous set.
        names_.clear();
        titles_.clear();
        artists_.clear();
        QList<Song> songs;
        for (int i = 1; i <= count; ++i) {
            // The number is zero-padded to two digits: 1 gives "s01.mp3", 12 gives "s12.mp3".
            names_.append(QStringLiteral("s%1.mp3").arg(i, 2, 10, QChar(u'0')).toLatin1());
            titles_.append(QStringLiteral("Title %1").arg(i).toLatin1());
            artists_.append(QStringLiteral("Artist %1").arg(i).toLatin1());
        }
        for (int i = 0; i < count; ++i) {
            songs.append({names_.at(i).constData(), titles_.at(i).constData(),
                          artists_.at(i).constData(), 17});
        }
        collect("C:\\Music", songs, frames);
    }
    static QString music(int number) {
        return QStringLiteral("C:\\Music\\s%1.mp3").arg(number, 2, 10, QChar(u'0'));
    }

    ListRowModel& list() const { return window.ListView2->rows(); }
    QItemSelectionModel* selection() const { return window.ListView2->table()->selectionModel(); }
    void makeCurrent(int row) {
        selection()->setCurrentIndex(
            list().index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    int currentRow() const { return selection()->currentIndex().row(); }
    void press(const char* button) {
        // Actions are found by object name, so the button text must match names such as "MoveUp"
        // or "Remove All".
        window.Toolbar2->findChild<QAction*>(QLatin1String(button))->trigger();
    }
    void run(const char* entry) { window.menuEntry(QLatin1String(entry))->trigger(); }

    // Every column of the row, the key last.
    QStringList cells(int row) const {
        // Column 0 holds the number and columns 1 to SubItems follow, so mid(1, 7) selects the
        // sub-item columns.
        QStringList all{list().text(row)};
        for (int item = 1; item <= ListRowModel::SubItems; ++item) {
            all.append(list().subItem(row, item));
        }
        all.append(list().key(row));
        return all;
    }

private:
    QList<QByteArray> names_;
    QList<QByteArray> titles_;
    QList<QByteArray> artists_;
};
