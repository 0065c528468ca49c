#pragma once

#include <QFile>
#include <QStringList>

// The least any pass over the songs' files must do: open each one and read its first 4 KB.
inline void ReadFirstBytes(const QStringList& hostPaths) {
    char buffer[4096];
    for (const QString& host : hostPaths) {
        QFile file(host);
        if (file.open(QIODevice::ReadOnly)) {
            file.read(buffer, sizeof buffer);
        }
    }
}
