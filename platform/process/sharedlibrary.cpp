/*
 * Maps a Windows library name to lib<base>.so in lower case and opens it with dlopen, resolving
 * every symbol at load and keeping them out of the global namespace. The handle is closed when the
 * object ends.
 */
#include "platform/process/sharedlibrary.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/process/executablefolder.h"

namespace platform {

QString SharedLibrary::fileName(const QString& windowsName) {
    // completeBaseName drops only the last suffix: "Foo.Bar.DLL" gives libfoo.bar.so.
    return QStringLiteral("lib%1.so").arg(QFileInfo(windowsName).completeBaseName().toLower());
}

std::unique_ptr<SharedLibrary> SharedLibrary::load(const QString& windowsName) {
    const QString name = fileName(windowsName);
    const QString beside = QDir(executableFolder()).filePath(name);
    // A name without a slash is searched for by the system alone.
    const QByteArray path =
        QFile::exists(beside) ? QFile::encodeName(beside) : QFile::encodeName(name);
    void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
}

SharedLibrary::~SharedLibrary() {
    dlclose(handle_);
}

void* SharedLibrary::resolve(const char* exportName) const {
    return dlsym(handle_, exportName);
}

}  // namespace platform
