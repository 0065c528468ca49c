/*
 * Only the first advance after each beginFile acts. It runs that file's happenAt hook, if any, and
 * then checks cancelAt. A cancel, once made, holds for every later call.
 */
#include "tests/support/scriptedprogress.h"

void ScriptedProgress::beginFile(int number, int count, const QString& from, const QString& to) {
    number_ = number;
    reported_ = false;
    script_.files.append({number, count, from, to});
}

bool ScriptedProgress::advance(qint64, qint64) {
    if (!reported_) {
        reported_ = true;
        // QMap::value gives an empty function for a file with no hook, and that tests false.
        if (const auto happen = script_.happenAt.value(number_)) {
            happen();
        }
        cancelled_ = cancelled_ || number_ == script_.cancelAt;
    }
    return !cancelled_;
}
