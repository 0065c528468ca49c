/*
 * Points XDG_RUNTIME_DIR at a temporary owner-only folder while alive, then puts back the earlier
 * value.
 */
#include "tests/support/privateruntime.h"

#include <QFile>

PrivateRuntime::PrivateRuntime() : previous_(qgetenv("XDG_RUNTIME_DIR")) {
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_.path()));
}

PrivateRuntime::~PrivateRuntime() {
    qputenv("XDG_RUNTIME_DIR", previous_);
}
