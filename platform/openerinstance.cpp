#include <QtGlobal>

#include "platform/opener.h"

namespace platform {

namespace {
Opener* installed = nullptr;
}

Opener& opener() {
    // A missing opener is a bug that must not pass for a document opened in silence.
    if (!installed) {
        qFatal("no opener installed");
    }
    return *installed;
}

void setOpener(Opener* replacement) {
    installed = replacement;
}

}  // namespace platform
