/*
 * Tests the help viewer reached through Contents, Index and F1. It must load the help file beside
 * the program, not the one in the working folder, and reuse one read-only window. Contents and F1
 * must open it at the Contents heading, and Index at its top, owned by the main window. Only
 * in-file links may be followed. A missing file must be named in the viewer, and the program must
 * still end when the main window closes. The fixture points the executable folder and the working
 * folder at two temporary folders holding differently titled files. viewers finds the visible
 * top-level browser named HelpViewer, and topLine reads the line at its top.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include "platform/process/executablefolder.h"
#include "tests/support/qstringprinter.h"
#include "tests/tunewright/mainwindow/loadedwindowtest.h"

using namespace Qt::StringLiterals;

namespace {

// A help file whose contents lie a long way below its top, with links of every kind at the top.
QByteArray helpText(const QString& name) {
    // The same name is the title and the first heading, so the window title and the top line both
    // tell which file was loaded.
    QByteArray html = "<html><head><title>" + name.toUtf8() + "</title></head><body>";
    html += "<h1>" + name.toUtf8() + "</h1>";
    // Four links: one anchor inside the file, another file, a web address and a file URL.
    html += "<p><a href=\"#later\">Later</a> <a href=\"other.html\">Other</a> "
            "<a href=\"http://example.invalid/\">Web</a> "
            "<a href=\"file:///etc/hostname\">Host</a></p>";
    // Eighty paragraphs before each anchor put the headings well below the first screen, so a jump
    // to one changes the top line.
    for (int i = 0; i < 80; ++i) {
        html += "<p>Introduction " + QByteArray::number(i) + "</p>";
    }
    // The anchor Contents and F1 are expected to open at.
    html += "<h2><a name=\"contents\"></a>Contents</h2>";
    for (int i = 0; i < 80; ++i) {
        html += "<p>Topic " + QByteArray::number(i) + "</p>";
    }
    html += "<h2><a name=\"later\"></a>Later</h2>";
    for (int i = 0; i < 80; ++i) {
        html += "<p>Afterword " + QByteArray::number(i) + "</p>";
    }
    return html + "</body></html>";
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The help windows on view.
QList<QTextBrowser*> viewers() {
    // Only visible browsers with that object name count; a hidden viewer is left out.
    QList<QTextBrowser*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<QTextBrowser*>(window);
        if (viewer != nullptr && viewer->objectName() == u"HelpViewer"_s && viewer->isVisible()) {
            shown.append(viewer);
        }
    }
    return shown;
}

// The text of the first line the viewer shows.
QString topLine(QTextBrowser* viewer) {
    // The block under a point just inside the viewport's top-left corner is the first line on
    // view.
    return viewer->cursorForPosition({8, 8}).block().text();
}

// Whether the heading is the first line on view, or on view with the file shown to its end.
bool showsHeading(QTextBrowser* viewer, const QString& heading) {
    // A heading near the end can't scroll to the top. It then counts if the view is scrolled to
    // the bottom with the heading's position inside the viewport. Only a block with a heading
    // level can match, so a link of the same text does not.
    if (topLine(viewer) == heading) {
        return true;
    }
    const QScrollBar* bar = viewer->verticalScrollBar();
    for (QTextBlock block = viewer->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text() == heading && block.blockFormat().headingLevel() > 0) {
            return bar->value() == bar->maximum() &&
                   viewer->viewport()->rect().contains(viewer->cursorRect(QTextCursor(block)));
        }
    }
    return false;
}

// Clicks the link whose text is given.
void clickLink(QTextBrowser* viewer, const QString& text) {
    // find starts at the top, so it takes the first match; in these files the links sit above the
    // headings of the same text.
    QTextCursor link = viewer->document()->find(text);
    ASSERT_FALSE(link.isNull()) << text.toStdString();
    // Moves one character into the match, so the click lands on the link text and not on its left
    // edge.
    link.setPosition(link.selectionStart() + 1);
    const QPoint at = viewer->cursorRect(link).center();
    QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, at);
}

// A started main window whose program file lies in a folder of the test's own, while the
// working folder is another that holds a help file of the same name.
class HelpViewerTest : public LoadedWindowTest {
protected:
    void SetUp() override {
        LoadedWindowTest::SetUp();
        // Both folders get a file of the same name but a different title, so the test can tell
        // which one was shown. The old working folder is saved for TearDown.
        platform::setExecutableFolder(programFolder.path());
        write(programFolder.filePath(u"TunewrightHelp.html"_s), helpText(u"Program help"_s));
        write(workingFolder.filePath(u"TunewrightHelp.html"_s), helpText(u"Wrong help"_s));
        previousFolder = QDir::currentPath();
        QDir::setCurrent(workingFolder.path());
        // The window has to be active for F1 key clicks to reach it.
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override {
        QDir::setCurrent(previousFolder);
        platform::setExecutableFolder({});
        LoadedWindowTest::TearDown();
    }
    // Records a failure unless exactly one viewer is on view; returns null when there is none.
    QTextBrowser* shownViewer() {
        const QList<QTextBrowser*> shown = viewers();
        EXPECT_EQ(shown.size(), 1);
        return shown.value(0);
    }

    QTemporaryDir programFolder;
    QTemporaryDir workingFolder;
    QString previousFolder;
};

}  // namespace

// Each request is checked for the same window, the loaded file's title, the expected top line,
// owner and read-only state. Contents and F1 give an unowned window at Contents, while Index gives
// one owned by the main window at the top.
TEST_F(HelpViewerTest, ContentsF1AndIndexShowTheFileBesideTheProgramInOneWindow) {
    struct Request {
        const char* name;
        std::function<void()> ask;
        QString topLine;
        QWidget* owner;
    };
    const QList<Request> requests = {
        {"Contents", [&] { window.menuEntry(u"mnuHelpContents"_s)->trigger(); }, u"Contents"_s,
         nullptr},
        {"Index", [&] { window.menuEntry(u"mnuHelpIndex"_s)->trigger(); }, u"Program help"_s,
         &window},
        {"F1", [&] { QTest::keyClick(&window, Qt::Key_F1); }, u"Contents"_s, nullptr},
        {"Index again", [&] { window.menuEntry(u"mnuHelpIndex"_s)->trigger(); },
         u"Program help"_s, &window},
    };
    QPointer<QTextBrowser> first;
    for (const Request& r : requests) {
        SCOPED_TRACE(r.name);
        r.ask();
        QTextBrowser* viewer = shownViewer();
        ASSERT_NE(viewer, nullptr);
        if (!first) {
            first = viewer;
        }
        EXPECT_EQ(viewer, first.data());
        EXPECT_EQ(viewer->windowTitle(), u"Program help"_s);
        EXPECT_EQ(topLine(viewer), r.topLine);
        EXPECT_EQ(viewer->parentWidget(), r.owner);
        EXPECT_TRUE(viewer->isReadOnly());
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(HelpViewerTest, AMissingFileIsNamedInTheViewerAndNothingElseHappens) {
    // Only the program folder's file goes; the working folder's file of the same name stays and
    // must not be used.
    QFile::remove(programFolder.filePath(u"TunewrightHelp.html"_s));
    window.menuEntry(u"mnuHelpContents"_s)->trigger();
    QTextBrowser* viewer = shownViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->toPlainText().contains(programFolder.filePath(u"TunewrightHelp.html"_s)))
        << viewer->toPlainText().toStdString();
    EXPECT_FALSE(viewer->toPlainText().contains(u"Wrong help"_s));
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(HelpViewerTest, LinksStayInsideTheFile) {
    window.menuEntry(u"mnuHelpIndex"_s)->trigger();
    QTextBrowser* viewer = shownViewer();
    ASSERT_NE(viewer, nullptr);
    const QString text = viewer->toPlainText();
    // Links leading out of the file must leave both the text and the scroll position unchanged.
    // The in-file anchor then scrolls to its heading.
    for (const QString& away : {u"Other"_s, u"Web"_s, u"Host"_s}) {
        clickLink(viewer, away);
        EXPECT_EQ(viewer->toPlainText(), text) << away.toStdString();
        EXPECT_EQ(topLine(viewer), u"Program help"_s) << away.toStdString();
    }
    clickLink(viewer, u"Later"_s);
    EXPECT_EQ(topLine(viewer), u"Later"_s);
    EXPECT_EQ(viewer->toPlainText(), text);
}

// Closing the main window ends the program, whichever of it and an open "Contents" closes
// first.
TEST_F(HelpViewerTest, ClosingTheMainWindowEndsTheProgramWhileContentsIsOpen) {
    for (const bool viewerFirst : {true, false}) {
        SCOPED_TRACE(viewerFirst ? "help closed first" : "main window closed first");
        window.show();
        window.menuEntry(u"mnuHelpContents"_s)->trigger();
        ASSERT_EQ(viewers().size(), 1);
        bool ended = true;
        // Queued so the closing happens inside QApplication::exec below.
        QTimer::singleShot(0, &window, [&] {
            if (viewerFirst) {
                viewers().value(0)->close();
            }
            window.close();
        });
        // A program that does not end is ended here, and the case fails.
        QTimer stuck;
        stuck.setSingleShot(true);
        // Fires only if exec has not returned within 5 s. It closes every window and exits with 1,
        // so the loop ends and ended shows the failure.
        QObject::connect(&stuck, &QTimer::timeout, [&] {
            ended = false;
            QApplication::closeAllWindows();
            QApplication::exit(1);
        });
        stuck.start(5000);
        QApplication::exec();
        EXPECT_TRUE(ended);
        // No viewer may survive the main window.
        EXPECT_TRUE(viewers().isEmpty());
    }
}

TEST_F(HelpViewerTest, TheShippedHelpLiesBesideTheProgramAndItsContentsReachEveryTopic) {
    // The folder of the built program, which holds the help shipped with it.
    platform::setExecutableFolder(QStringLiteral(TW_PROGRAM_DIR));
    QTest::keyClick(&window, Qt::Key_F1);
    QTextBrowser* viewer = shownViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), u"tunewright Help"_s);
    EXPECT_EQ(topLine(viewer), u"Contents"_s);
    const QStringList topics = {u"The File menu"_s,     u"The Edit menu"_s, u"The Options menu"_s,
                                u"The Language menu"_s, u"The Help menu"_s, u"The toolbars"_s,
                                u"Working with the player"_s};
    for (const QString& topic : topics) {
        // F1 each time returns the viewer to Contents before the next topic's link is clicked.
        QTest::keyClick(&window, Qt::Key_F1);
        clickLink(viewer, topic);
        EXPECT_TRUE(showsHeading(viewer, topic)) << topic.toStdString();
    }
    window.menuEntry(u"mnuHelpIndex"_s)->trigger();
    // Index goes back to the file's top, whose first line is the program's name.
    EXPECT_EQ(topLine(viewer), u"tunewright"_s);
}
