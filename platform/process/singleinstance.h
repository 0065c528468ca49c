#pragma once

#include <QString>

namespace platform {

// A named mutex that only tells whether the name was taken already: a lock on a file named
// after it in the user's private runtime folder, held until this object ends (or the process
// does). Other users' instances never meet it.
class SingleInstance {
public:
    explicit SingleInstance(const QString& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Another living process holds the name. A folder that cannot be used takes nothing and
    // counts as free, as a mutex that could not be made does.
    bool alreadyExists() const { return alreadyExists_; }

private:
    int fd_ = -1;
    bool alreadyExists_ = false;
};

}  // namespace platform
