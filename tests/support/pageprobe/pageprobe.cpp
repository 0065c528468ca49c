// Loads "ZELUI32.DLL" as the tray does, with the program folder given, and prints which test
// page library came (its ZelTestVariant), "none" when none loads. The system's library search
// reads LD_LIBRARY_PATH once at start, so its tests start this program.
#include <QCoreApplication>
#include <QTextStream>

#include "platform/process/executablefolder.h"
#include "platform/process/sharedlibrary.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::setExecutableFolder(QCoreApplication::arguments().value(1));
    const auto library = platform::SharedLibrary::load(QStringLiteral("ZELUI32.DLL"));
    const auto* variant =
        static_cast<const char*>(library ? library->resolve("ZelTestVariant") : nullptr);
    QTextStream(stdout) << (variant ? variant : library ? "other" : "none") << '\n';
    return 0;
}
