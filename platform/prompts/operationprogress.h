#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// The progress of one operation on many files, shown in a modal window with a Cancel button
// for as long as the object lives.
class OperationProgress {
public:
    virtual ~OperationProgress() = default;
    // Work begins on file number (from 1) of count; from and to name it for the user (to is
    // empty when the file is deleted).
    virtual void beginFile(int number, int count, const QString& from, const QString& to) = 0;
    // done of size bytes of the current file are through; false once the user has cancelled.
    virtual bool advance(qint64 done, qint64 size) = 0;
};

}  // namespace platform
