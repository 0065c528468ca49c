#pragma once

#include <QHash>
#include <QString>

namespace platform {

// The device node handles of instance ids, kept in a table in the machine folder so that they
// are the same in every program and never go to another device: a handle, once given, stays
// with its instance id.
class DevNodeTable {
public:
    explicit DevNodeTable(const QString& machineFolder);

    // The instance id's handle, given now when it has none; 0 when the table cannot be used.
    quint32 handleFor(const QString& instanceId);

private:
    bool readLocked(int fd, bool* endsLine);

    QString path_;
    QHash<QString, quint32> handles_;  // by instance id in lower case
};

}  // namespace platform
