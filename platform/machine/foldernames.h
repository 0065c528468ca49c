#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// While one lives on a thread, a folder that is listed to match a name without regard to case
// is listed once: later look-ups take its names from what was learned, and the names put into
// it meanwhile through the layer (files renamed into place, folders made) join them. So a file
// operation that fills a folder with thousands of new names reads it once, not once per name.
// Scopes nest; nothing learned outlives the outermost one.
class FolderNames {
public:
    FolderNames();
    ~FolderNames();
    FolderNames(const FolderNames&) = delete;
    FolderNames& operator=(const FolderNames&) = delete;

    // The host entries of the host folder that may match the Windows name without regard to
    // case (all that do, and perhaps others): the caller compares them.
    static QList<QByteArray> candidates(const QString& hostFolder, const QString& name);
    // Tells a holder that the folder open at fd has gained the entry.
    static void added(int folderFd, const QByteArray& hostName);
    // Whether the folder open at fd is visited for the first time while a holder lives (always
    // true without one): what is swept from a folder once need not be swept again meanwhile.
    static bool firstVisit(int folderFd);
};

}  // namespace platform
