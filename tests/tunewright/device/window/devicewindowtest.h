#pragma once

#include <QFileInfo>

#include "tests/support/playerdisk.h"
#include "tests/support/privatehome.h"
#include "tests/tunewright/tageditor/window/editorwindowtest.h"
#include "tunewright/device/devicedrive.h"

// A started main window whose device search found the player at E:, with songs in C:\Music;
// the trash is the test's own.
class DeviceWindowTest : public EditorWindowTest {
protected:
    void SetUp() override {
        player = PlugPlayer(machine, u'E');
        EditorWindowTest::SetUp();
        ASSERT_EQ(DeviceDrive, "E:\\");
    }
    void TearDown() override {
        DeviceDrive.clear();
        EditorWindowTest::TearDown();
    }

    // Writes C:\Music\<name> with bytes of its own, dated a day back; its path.
    QString song(const QString& name) {
        const QString path = EditorWindowTest::song(name, Mp3Builder().frames(3).id3v1(
                                                              name.toLatin1(), "", "", "", "", 1, 0));
        QFile file(machine.host(path));
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                         QFileDevice::FileModificationTime);
        return path;
    }
    // Rows of the list for the paths, numbered 01, 02... as the list numbers them.
    void fill(SongListView* list, const QStringList& paths) {
        for (const QString& path : paths) {
            ListRowModel& rows = list->rows();
            rows.addRow(RowKey(rows.count() + 1, path),
                        QStringLiteral("%1").arg(rows.count() + 1, 2, 10, QChar(u'0')));
        }
    }
    void select(SongListView* list, const QList<int>& rows) {
        QItemSelectionModel* selection = list->table()->selectionModel();
        selection->clearSelection();
        for (const int row : rows) {
            selection->select(list->rows().index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    static QStringList texts(const SongListView* list) {
        QStringList all;
        for (int row = 0; row < list->rows().count(); ++row) {
            all.append(list->rows().text(row));
        }
        return all;
    }
    QString onPlayer(const QString& relative) const { return player + u'/' + relative; }
    QDateTime modified(const QString& hostPath) const {
        return QFileInfo(hostPath).lastModified();
    }

    PrivateHome home;
    QString player;
};
