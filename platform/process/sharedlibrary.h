#pragma once

#include <QString>
#include <memory>

namespace platform {

// A library loaded by its Windows name ("ZELUI32.DLL" is libzelui32.so): from the program's
// folder first, else through the system's library search, which never looks in the current
// folder. Released when the object ends.
class SharedLibrary {
public:
    static std::unique_ptr<SharedLibrary> load(const QString& windowsName);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The export's address; nullptr when the library has none of that name.
    void* resolve(const char* exportName) const;
    // The file name of the library on this system.
    static QString fileName(const QString& windowsName);

private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* handle_;
};

}  // namespace platform
