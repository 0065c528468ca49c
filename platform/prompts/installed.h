#pragma once

#include <QtGlobal>

namespace platform {

// The one instance of a service that each program installs before its first window (tests
// install scripted ones). Using a service nobody installed is a bug that must not pass for a
// question answered or a document opened in silence.
template <typename Service>
class Installed {
public:
    static Service& get() {
        if (!slot()) {
            qFatal("a platform service was used before it was installed");
        }
        return *slot();
    }
    static void set(Service* replacement) { slot() = replacement; }

private:
    static Service*& slot() {
        static Service* installed = nullptr;
        return installed;
    }
};

}  // namespace platform
