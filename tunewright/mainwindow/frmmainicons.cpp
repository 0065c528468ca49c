#include <QFileIconProvider>
#include <QIcon>
#include <QMimeDatabase>

#include "tunewright/library/browser/mdlgeticon.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

// The picture of a file type: the icon theme's, else (a session without a theme) the style's
// picture of a file.
QIcon DrawShellIcon(const QString& fileType) {
    if (fileType.isEmpty()) {
        return {};
    }
    const QMimeType type = QMimeDatabase().mimeTypeForName(fileType);
    const QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    return icon.isNull() ? QFileIconProvider().icon(QAbstractFileIconProvider::File) : icon;
}

}  // namespace

void frmMain::layOutRowIcons() {
    // The list as laid out holds one picture; the shell's picture for a song comes as picture 2
    // with the first row added, and every row of the play and find lists shows it.
    imgMp3Pic.clear();
    imgMp3Pic.add(QStringLiteral("audio/mpeg"));
    IconAdded = false;
    connect(&imgMp3Pic, &ImageList::changed, this, [this] {
        const QIcon icon = DrawShellIcon(imgMp3Pic.picture(2));
        const QVariant decoration = icon.isNull() ? QVariant() : QVariant(icon);
        for (SongListView* list : {ListView2, lvFindFile}) {
            list->rows().setRowDecoration(decoration);
        }
    });
}
