#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include "platform/devices/devicetree.h"
#include "tests/support/qstringprinter.h"

// The devices/ folder of a machine folder, written as a person playing the hardware would.
class DeviceFolder {
public:
    static const QUuid kAdapterClass;

    explicit DeviceFolder(const QString& machineFolder);
    QString path(const QString& name) const;
    // Writes the file whole (a temporary file renamed), as a copy into the folder ends.
    void write(const QString& name, const QByteArray& text) const;
    // Writes the bytes into the file in place, as a copy still running leaves it.
    void writeInPlace(const QString& name, const QByteArray& text) const;
    void remove(const QString& name) const;
    QByteArray read(const QString& name) const;

    // The text of an adapter node with the instance id (extra lines after it).
    static QByteArray adapter(const QString& instanceId, const QByteArray& more = {});

private:
    QString folder_;
};

// What a receiver of a device tree was told, as "arrival PATH", "removal PATH" and "changed".
class DeviceNotices : public QObject {
public:
    DeviceNotices(platform::DeviceTree& tree, const QUuid& interfaceClass);
    bool registered() const { return registered_; }
    // Lets events run until count notices came (at most a few seconds) and a while longer;
    // then all of them, which are forgotten.
    QStringList waitFor(qsizetype count);
    // Lets events run for a while; then the notices that came, which are forgotten.
    QStringList settle();
    QStringList take();

private:
    bool registered_;
    QStringList notices_;
};
