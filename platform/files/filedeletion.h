#pragma once

#include <QStringList>

#include "platform/files/fileoperationrun.h"

namespace platform {

// Deletes files: to the user's trash with FOF_ALLOWUNDO, else for good. A file the trash cannot
// take is deleted for good only when the user says so for that file.
class FileDeletion : public FileOperationRun {
public:
    explicit FileDeletion(quint16 flags);
    void run(const QStringList& paths);

private:
    // false stops the operation.
    bool remove(const QString& path);
};

}  // namespace platform
