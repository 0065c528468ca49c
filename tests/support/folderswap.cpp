/*
 * Swaps a folder with a symbolic link to another folder, again and again, on a background thread.
 * Each successful exchange is counted, so the destructor can put the folder back in place.
 */
#include "tests/support/folderswap.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QFile>
#include <stdexcept>

FolderSwap::FolderSwap(const QString& folder, const QString& elsewhere)
    : folder_(QFile::encodeName(folder)), link_(folder_ + ".swap") {
    if (symlink(QFile::encodeName(elsewhere).constData(), link_.constData()) != 0) {
        throw std::runtime_error("the link to swap in cannot be made");
    }
    thread_ = std::thread([this] {
        while (!stop_.load()) {
            exchange();
        }
    });
}

FolderSwap::~FolderSwap() {
    stop_.store(true);
    thread_.join();
    // An odd count means the link now stands at the folder's name. One more exchange restores the
    // folder before the link's name is removed.
    if (exchanges_.load() % 2 != 0) {
        exchange();
    }
    unlink(link_.constData());
}

void FolderSwap::exchange() {
    // RENAME_EXCHANGE swaps both names in one step. A failed exchange is not counted.
    if (renameat2(AT_FDCWD, folder_.constData(), AT_FDCWD, link_.constData(), RENAME_EXCHANGE) ==
        0) {
        ++exchanges_;
    }
}
