#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QString>

#include "platform/devices/devicetree.h"

namespace platform {

// The device tree of a machine folder's devices/: one file per node, watched, so that a file
// copied in is an arrival and one taken away a removal. An accepted eject or stop writes
// Stopped=1 into the node's file, a start clears it; a node's Refuse lists what it vetoes.
class FileDeviceTree : public DeviceTree {
    Q_OBJECT
public:
    explicit FileDeviceTree(const QString& machineFolder);

    bool requestEject(quint32 devNode) override;
    bool changeState(quint32 devNode, StateChange change) override;

protected:
    bool canNotify() const override;

private:
    void rescan();
    bool request(quint32 devNode, const char* name, bool stopped);

    QString machineFolder_;
    QString folder_;
    QFileSystemWatcher watcher_;
    QHash<QString, QString> files_;  // by instance id in lower case
};

}  // namespace platform
