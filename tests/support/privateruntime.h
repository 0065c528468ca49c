#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// A runtime folder of the test's own ($XDG_RUNTIME_DIR, 0700) while it lives, so that the
// named locks and message sockets of tests that run side by side never meet.
class PrivateRuntime {
public:
    PrivateRuntime();
    ~PrivateRuntime();
    PrivateRuntime(const PrivateRuntime&) = delete;
    PrivateRuntime& operator=(const PrivateRuntime&) = delete;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};
