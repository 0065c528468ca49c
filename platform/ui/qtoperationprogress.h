#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

#include "platform/prompts/operationprogress.h"

namespace platform {

// The progress of an operation on many files in a modal window over the active one: the file
// now worked on, where from and where to, a bar for the whole operation and a Cancel button.
// It appears only when the work lasts long enough to need it, and never over a question: a
// question asked while it shows comes up over it.
class QtOperationProgress : public OperationProgress {
public:
    explicit QtOperationProgress(const QString& title);

    void beginFile(int number, int count, const QString& from, const QString& to) override;
    bool advance(qint64 done, qint64 size) override;

private:
    QProgressDialog dialog_;
    QElapsedTimer started_;
    int number_ = 0;
    int count_ = 1;
};

}  // namespace platform
