/*
 * Test helpers for a machine folder's devices/ subfolder and for the notices a DeviceTree receiver
 * gets. DeviceFolder turns names into paths under devices/ and writes, reads or removes files
 * there, either whole through QSaveFile or in place. Its adapter() builds a node's text with
 * kAdapterClass as the interface. DeviceNotices registers itself when constructed and records each
 * change as a line of text; waitFor, settle and take hand these lines out and clear them.
 */
#include "tests/support/devicefolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSaveFile>

using platform::DeviceChange;

const QUuid DeviceFolder::kAdapterClass{0xD8D73DE4, 0xB1E1, 0x47E6, 0xB2, 0x22,
                                        0x50,       0x53,   0x6A,   0x99, 0x40, 0x9D};

DeviceFolder::DeviceFolder(const QString& machineFolder)
    : folder_(QDir(machineFolder).filePath(QStringLiteral("devices"))) {
    // The folder and its parents are made on construction. A failure is recorded as a test
    // failure, but construction goes on.
    EXPECT_TRUE(QDir().mkpath(folder_));
}

QString DeviceFolder::path(const QString& name) const {
    return QDir(folder_).filePath(name);
}

void DeviceFolder::write(const QString& name, const QByteArray& text) const {
    QSaveFile file(path(name));
    // commit() renames the finished temporary file over the name, so a reader sees either the old
    // contents or all of the new ones.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit());
}

void DeviceFolder::writeInPlace(const QString& name, const QByteArray& text) const {
    QFile file(path(name));
    // With no commit, the file is truncated and written directly, so a watcher may find it empty
    // or partly written.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
}

void DeviceFolder::remove(const QString& name) const {
    EXPECT_TRUE(QFile::remove(path(name)));
}

QByteArray DeviceFolder::read(const QString& name) const {
    QFile file(path(name));
    // A missing or unreadable file reads as an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray DeviceFolder::adapter(const QString& instanceId, const QByteArray& more) {
    // For example, instance id "X" with no extra text gives "InstanceId=X\nInterfaces=" followed
    // by kAdapterClass in QUuid's braced form and a newline.
    return "InstanceId=" + instanceId.toUtf8() + "\nInterfaces=" +
           kAdapterClass.toString().toLatin1() + "\n" + more;
}

DeviceNotices::DeviceNotices(platform::DeviceTree& tree, const QUuid& interfaceClass)
    : registered_(tree.registerReceiver(interfaceClass, this, [this](const DeviceChange& change) {
          // Only these three kinds add a line. The path is appended as the change carries it.
          switch (change.kind) {
          case DeviceChange::Kind::Arrival:
              notices_ << QStringLiteral("arrival ") + change.path;
              break;
          case DeviceChange::Kind::RemoveComplete:
              notices_ << QStringLiteral("removal ") + change.path;
              break;
          case DeviceChange::Kind::TreeChanged:
              notices_ << QStringLiteral("changed");
              break;
          }
      })) {}

QStringList DeviceNotices::waitFor(qsizetype count) {
    QDeadlineTimer deadline(3000);
    // Events are processed for up to 10 ms at a time, so the count is checked again often. After 3
    // s the loop gives up and keeps whatever came.
    while (notices_.size() < count && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Notices that should not come would come now.
    QStringList all = take();
    // settle adds 150 ms more, so the caller also sees notices beyond the count, such as an
    // unexpected extra "changed".
    return all + settle();
}

QStringList DeviceNotices::settle() {
    QDeadlineTimer deadline(150);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return take();
}

QStringList DeviceNotices::take() {
    // exchange hands back the list and leaves notices_ empty, so each notice is returned once
    // only.
    return std::exchange(notices_, {});
}
