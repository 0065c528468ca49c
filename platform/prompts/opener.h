#pragma once

#include <QString>

namespace platform {

// Opens a document with the program associated with its type, as the shell's default action
// does: no parameters, no working folder, a normal window.
class Opener {
public:
    virtual ~Opener() = default;
    // False when no program could be started for it.
    virtual bool open(const QString& winPath) = 0;
};

// The opener in force.
Opener& opener();
// Installs the opener to use from now on (the program its Qt one, a test one that records).
void setOpener(Opener* replacement);

}  // namespace platform
