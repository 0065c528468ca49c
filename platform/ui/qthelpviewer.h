#pragma once

#include <QString>
#include <QTextBrowser>

class QUrl;

namespace platform {

// The help viewer: help files are HTML, shown read-only in one window per run that every
// request reuses. It needs no browser and no desktop.
class QtHelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    // The viewer's commands, numbered as the system's help viewer numbers them.
    enum Command { DisplayTopic = 0x0, DisplayToc = 0x1, CloseAll = 0x12 };

    // DisplayToc shows the file at its "contents" anchor, DisplayTopic from its top; the
    // caller becomes the window's owner (none: a window of its own). A file that cannot be
    // read is named in the window. CloseAll closes the viewer (file and caller unused).
    static void HtmlHelp(QWidget* caller, const QString& hostFile, Command command);

private:
    QtHelpViewer();
    void showFile(const QString& hostFile);
    // Only links to an anchor of the same file are followed.
    void followLink(const QUrl& link);
};

}  // namespace platform
