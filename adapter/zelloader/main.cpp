/*
 * Makes the Qt application that the loader needs for its arguments and event loop, and exits with
 * the loader's code.
 */
#include <QCoreApplication>

#include "adapter/zelloader/cloaderapp.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    CLoaderApp loader;
    return loader.Run();
}
