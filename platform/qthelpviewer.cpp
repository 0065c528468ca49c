/*
 * Shows HTML help files in one text-browser window that every caller shares. HtmlHelp makes that
 * window on first use, centred on the caller's screen. It then hands the window to the caller as
 * its parent, loads the file and scrolls to the "contents" anchor or to the top. CloseAll deletes
 * the window, and the next call makes a new one. Only in-page anchor links are followed.
 */
#include "platform/qthelpviewer.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>

namespace platform {

namespace {

QPointer<QtHelpViewer>& theViewer() {
    // QPointer reads null once the viewer is destroyed, by CloseAll or by the deletion of its
    // parent, so a stale window is never reused.
    static QPointer<QtHelpViewer> viewer;
    return viewer;
}

}  // namespace

QtHelpViewer::QtHelpViewer() {
    setObjectName(QStringLiteral("HelpViewer"));
    // Clicks reach followLink instead of the browser loading the target itself.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &QtHelpViewer::followLink);
    // Sized to about 90 average characters by 32 lines of the widget's font.
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().lineSpacing() * 32);
}

QtHelpViewer* QtHelpViewer::HtmlHelp(QWidget* caller, const QString& hostFile, Command command) {
    QPointer<QtHelpViewer>& viewer = theViewer();
    if (command == CloseAll) {
        // Deleting a null pointer does nothing, so CloseAll with no viewer open is harmless.
        delete viewer.data();
        return nullptr;
    }
    if (!viewer) {
        viewer = new QtHelpViewer;
        const QScreen* screen = caller ? caller->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            viewer->move(screen->availableGeometry().center() - viewer->rect().center());
        }
    }
    if (viewer->parentWidget() != caller) {
        // setParent hides a widget, which is why show() follows on every call.
        viewer->setParent(caller, Qt::Window);
    }
    viewer->showFile(hostFile);
    viewer->show();
    if (command == DisplayToc) {
        viewer->scrollToAnchor(QStringLiteral("contents"));
    } else {
        viewer->verticalScrollBar()->setValue(0);
    }
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void QtHelpViewer::showFile(const QString& hostFile) {
    QFile file(hostFile);
    // A file that cannot be read still gets a page, naming the file and Qt's reason, both
    // HTML-escaped.
    if (!file.open(QIODevice::ReadOnly)) {
        setHtml(QStringLiteral("<p>The help file could not be opened:</p><p>%1</p><p>%2</p>")
                    .arg(hostFile.toHtmlEscaped(), file.errorString().toHtmlEscaped()));
    } else {
        setHtml(QString::fromUtf8(file.readAll()));
    }
    const QString title = documentTitle();
    // Without a <title> in the page, the window shows the file's name, e.g. "help.htm".
    setWindowTitle(title.isEmpty() ? QFileInfo(hostFile).fileName() : title);
}

void QtHelpViewer::followLink(const QUrl& link) {
    // Only links of the form "#name", with no path, are followed; every other link is ignored.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        scrollToAnchor(link.fragment());
    }
}

}  // namespace platform
