#include "platform/ui/qtoperationprogress.h"

#include <QApplication>
#include <limits>

#include "platform/paths/winpath.h"

namespace platform {

namespace {

constexpr int kSteps = 1000;
constexpr qint64 kShowAfterMs = 500;

}  // namespace

QtOperationProgress::QtOperationProgress(const QString& title)
    : dialog_(QString(), QStringLiteral("Cancel"), 0, kSteps, QApplication::activeWindow()) {
    dialog_.setWindowTitle(title);
    dialog_.setWindowModality(Qt::ApplicationModal);
    // Shown by advance() alone: shown by its own timer, it could come up in the middle of a
    // question and cover the box that asks it. The timer restarts only at the bar's minimum.
    dialog_.setValue(0);
    dialog_.setMinimumDuration(std::numeric_limits<int>::max());
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
    dialog_.setMinimumWidth(420);
    started_.start();
}

void QtOperationProgress::beginFile(int number, int count, const QString& from, const QString& to) {
    number_ = number;
    count_ = std::max(count, 1);
    QString text =
        winpath::namePart(from) + u'\n' + QStringLiteral("From: %1").arg(winpath::folderPart(from));
    if (!to.isEmpty()) {
        text += u'\n' + QStringLiteral("To: %1").arg(winpath::folderPart(to));
    }
    dialog_.setLabelText(text);
}

bool QtOperationProgress::advance(qint64 done, qint64 size) {
    const double share = size > 0 ? double(done) / double(size) : 1.0;
    const double whole = (number_ - 1 + share) / count_;
    dialog_.setValue(std::clamp(int(whole * kSteps), 0, kSteps - 1));
    if (!dialog_.isVisible() && started_.elapsed() >= kShowAfterMs) {
        dialog_.show();
    }
    // The window and its Cancel button work while the operation holds the thread.
    if (dialog_.isVisible()) {
        QCoreApplication::processEvents();
    }
    return !dialog_.wasCanceled();
}

}  // namespace platform
