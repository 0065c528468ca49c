#pragma once

#include <QFile>
#include <QModelIndex>

#include "tests/support/id3v2reader.h"
#include "tests/support/mp3builder.h"
#include "tests/tunewright/mainwindow/loadedwindowtest.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/tageditor/frminfo.h"
#include "tunewright/tageditor/tageditorcolumns.h"
#include "tunewright/tageditor/tageditorcommands.h"

// A started main window with songs in C:\Music, driven through the tag editor as a user drives
// it: row clicks, menu entries, the boxes of the two columns.
class EditorWindowTest : public LoadedWindowTest {
protected:
    using Column = TagEditorColumns::Column;

    // Writes the song as C:\Music\name; its path.
    QString song(const QString& name, const Mp3Builder& mp3) {
        const QString path = QStringLiteral("C:\\Music\\") + name;
        machine.writeFile(path, mp3.bytes());
        return path;
    }
    QByteArray bytes(const QString& winPath) const {
        QFile file(machine.host(winPath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    Id3v2Reader id3v2(const QString& winPath) const { return Id3v2Reader(bytes(winPath)); }
    // The ID3v1 block on disk; empty when the file ends in none.
    QByteArray id3v1(const QString& winPath) const {
        const QByteArray file = bytes(winPath);
        return file.size() > 128 && file.right(128).startsWith("TAG") ? file.right(128)
                                                                      : QByteArray();
    }
    // The text of the first frame with the id, as stored.
    QString frameText(const QString& winPath, const char* id) const {
        const QList<QByteArray> bodies = id3v2(winPath).bodies(id);
        return bodies.isEmpty() ? QString() : Id3v2Reader::text(bodies.first());
    }

    // Lists C:\Music in the folder's list and clicks the file's row.
    void clickInFolder(const QString& name) {
        listMusicFolder();
        const ListRowModel& rows = window.LstV->rows();
        for (int row = 0; row < rows.count(); ++row) {
            if (rows.subItem(row, 1) == name) {
                const QModelIndex index = rows.index(row, 1);
                window.LstV->table()->setCurrentIndex(index);
                emit window.LstV->table()->clicked(index);
                return;
            }
        }
        ADD_FAILURE() << "no row " << name.toStdString();
    }
    void listMusicFolder() {
        QTreeWidgetItem* drive = window.tvDir->topLevelItem(0);
        window.tvDir->expandItem(drive);
        for (int i = 0; i < drive->childCount(); ++i) {
            if (drive->child(i)->text(0) == QLatin1String("Music")) {
                window.tvDir->setCurrentItem(drive->child(i));
                emit window.tvDir->itemClicked(drive->child(i), 0);
                return;
            }
        }
        ADD_FAILURE() << "no folder Music";
    }
    // Puts the song into the play list and clicks its row.
    void clickInPlayList(const QString& winPath) {
        ListRowModel& rows = window.ListView2->rows();
        const int row =
            rows.addRow(RowKey(rows.count() + 1, winPath), QString::number(rows.count() + 1));
        emit window.ListView2->table()->clicked(rows.index(row, 1));
    }
    void run(const char* menuEntry) { window.menuEntry(QLatin1String(menuEntry))->trigger(); }

    TagEditorColumns& editor() const { return window.tagEditor().Editor(); }
    QString panel(int number) const { return window.StatusBar1->text(number); }
};
