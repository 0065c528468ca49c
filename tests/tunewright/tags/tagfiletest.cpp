#include "tests/tunewright/tags/tagfiletest.h"

#include <QFile>

QString TagFileTest::write(const Mp3Builder& song, const QString& name) {
    return write(song.bytes(), name);
}

QString TagFileTest::write(const QByteArray& bytes, const QString& name) {
    const QString path = QStringLiteral("C:\\") + name;
    machine_.writeFile(path, bytes);
    return path;
}

QByteArray TagFileTest::bytes(const QString& winPath) const {
    QFile file(machine_.host(winPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
