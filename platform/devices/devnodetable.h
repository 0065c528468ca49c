#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace platform {

// The device node handles of instance ids, kept in a table in the machine folder so that they
// are the same in every program and never go to another device: a handle, once given, stays
// with its instance id.
class DevNodeTable {
public:
    explicit DevNodeTable(const QString& machineFolder);

    // The instance id's handle, given now when it has none; 0 when the table cannot be used.
    quint32 handleFor(const QString& instanceId);
    // The instance id a handle was given to; nothing for a handle never given.
    std::optional<QString> instanceIdOf(quint32 handle);

private:
    struct Entry {
        quint32 handle = 0;
        QString instanceId;
    };
    // Reads the table under its lock; with instanceId given, adds it when it has no handle.
    bool update(const QString* instanceId);
    bool readLocked(int fd, bool* endsLine);

    QString path_;
    QHash<QString, Entry> entries_;  // by instance id in lower case
};

}  // namespace platform
