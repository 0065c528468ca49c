/*
 * One help window serves the whole run, held in a function-local QPointer that becomes null when
 * the window is deleted. HtmlHelp creates it on first use, centred on the caller's screen,
 * reparents it to each new caller, loads the file with showFile and brings it to the front;
 * CloseAll deletes it. Automatic link opening is off, so clicked links reach followLink.
 */
#include "platform/ui/qthelpviewer.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QUrl>

namespace platform {

namespace {

QPointer<QtHelpViewer>& theViewer() {
    static QPointer<QtHelpViewer> viewer;
    return viewer;
}

}  // namespace

QtHelpViewer::QtHelpViewer() {
    setObjectName(QStringLiteral("HelpViewer"));
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &QtHelpViewer::followLink);
    // Sized at about 90 average characters wide by 32 lines tall in the widget's font.
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().lineSpacing() * 32);
}

void QtHelpViewer::HtmlHelp(QWidget* caller, const QString& hostFile, Command command) {
    QPointer<QtHelpViewer>& viewer = theViewer();
    if (command == CloseAll) {
        // Deleting a null pointer does nothing, and the QPointer clears itself when the window is
        // deleted.
        delete viewer.data();
        return;
    }
    if (!viewer) {
        viewer = new QtHelpViewer;
        const QScreen* screen = caller ? caller->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            viewer->move(screen->availableGeometry().center() - viewer->rect().center());
        }
    }
    if (viewer->parentWidget() != caller) {
        // Qt::Window keeps it a top-level window while the caller owns it; a null caller leaves it
        // with no parent.
        viewer->setParent(caller, Qt::Window);
    }
    // A new text starts at its top.
    viewer->showFile(hostFile);
    viewer->show();
    if (command == DisplayToc) {
        viewer->scrollToAnchor(QStringLiteral("contents"));
    }
    viewer->raise();
    viewer->activateWindow();
}

void QtHelpViewer::showFile(const QString& hostFile) {
    QFile file(hostFile);
    if (!file.open(QIODevice::ReadOnly)) {
        setHtml(QStringLiteral("<p>The help file could not be opened:</p><p>%1</p><p>%2</p>")
                    .arg(hostFile.toHtmlEscaped(), file.errorString().toHtmlEscaped()));
    } else {
        // The file's bytes are decoded as UTF-8.
        setHtml(QString::fromUtf8(file.readAll()));
    }
    const QString title = documentTitle();
    setWindowTitle(title.isEmpty() ? QFileInfo(hostFile).fileName() : title);
}

void QtHelpViewer::followLink(const QUrl& link) {
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        scrollToAnchor(link.fragment());
    }
}

}  // namespace platform
