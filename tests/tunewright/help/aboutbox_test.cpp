/*
 * Tests the About box opened from the main window's menu: its caption, title, version, modality
 * and owner, and closing by OK, Enter or Esc. Its labels must be set afresh on each opening.
 * System Info, when no program is registered, must show one message while the box stays open.
 * openAbout queues a zero-delay timer before triggering the menu entry, so the check runs inside
 * the modal box's own event loop. There it records what was shown and then runs the caller's
 * action, which closes the box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVersionNumber>
#include <functional>

#include "tests/support/qstringprinter.h"
#include "tests/tunewright/mainwindow/loadedwindowtest.h"
#include "tunewright/help/frmabout.h"

using namespace Qt::StringLiterals;

namespace {

// The About box as the user saw it.
struct Shown {
    QString caption;
    QString title;
    QString version;
    bool modal = false;
    // The box's parent at the time it was open.
    QWidget* owner = nullptr;
};

class AboutBoxTest : public LoadedWindowTest {
protected:
    // Chooses "&About", lets the open box be looked at and closed by the action given; false
    // when no box was open.
    bool openAbout(const std::function<void(frmAbout&)>& whileOpen) {
        bool opened = false;
        // Queued before the trigger, so it fires while the modal box is running. When no modal box
        // opens, trigger returns without running it here and opened stays false.
        QTimer::singleShot(0, &window, [&] {
            auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            if (about == nullptr) {
                return;
            }
            opened = true;
            shown = {about->windowTitle(), about->lblTitle->text(), about->lblVersion->text(),
                     about->isModal(), about->parentWidget()};
            // Shown is recorded before the action runs, so changes the action makes are not
            // captured. Each caller closes the box here.
            whileOpen(*about);
        });
        window.menuEntry(u"mnuAbout"_s)->trigger();
        return opened;
    }

    Shown shown;
};

// The version as the project names it, its missing numbers 0.
QString projectVersion() {
    // segmentAt gives 0 for a missing segment, so a version "2.1" becomes "Version 2.1.0".
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(TW_PROJECT_VERSION));
    return u"Version %1.%2.%3"_s.arg(version.segmentAt(0))
        .arg(version.segmentAt(1))
        .arg(version.segmentAt(2));
}

}  // namespace

TEST_F(AboutBoxTest, ShowsTheProgramsTitleAndVersionOwnedByTheMainWindow) {
    ASSERT_TRUE(openAbout([](frmAbout& about) {
        EXPECT_EQ(about.cmdOK->text(), u"OK"_s);
        EXPECT_EQ(about.cmdSysInfo->text(), u"&System Info..."_s);
        EXPECT_TRUE(about.cmdOK->isDefault());
        QTest::mouseClick(about.cmdOK, Qt::LeftButton);
    }));
    EXPECT_EQ(shown.caption, u"About tunewright"_s);
    EXPECT_EQ(shown.title, u"tunewright"_s);
    EXPECT_EQ(shown.version, projectVersion());
    EXPECT_TRUE(shown.modal);
    EXPECT_EQ(shown.owner, &window);
    // Once closed, no modal widget remains.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AboutBoxTest, OkEnterAndEscCloseItAndItsLabelsAreSetAfreshEachTime) {
    // The three ways the box can be closed, each tried on a fresh opening.
    const QList<std::pair<const char*, std::function<void(frmAbout&)>>> closings = {
        {"OK", [](frmAbout& about) { QTest::mouseClick(about.cmdOK, Qt::LeftButton); }},
        {"Enter", [](frmAbout& about) { QTest::keyClick(&about, Qt::Key_Return); }},
        {"Esc", [](frmAbout& about) { QTest::keyClick(&about, Qt::Key_Escape); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(openAbout([&](frmAbout& about) {
            // These changes come after shown was taken, so only the next opening can show whether
            // they were undone.
            about.lblTitle->setText(u"changed"_s);
            about.lblVersion->setText(u"changed"_s);
            close(about);
        }));
        // Each opening found the labels that the one before had changed set afresh.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(shown.title, u"tunewright"_s);
        EXPECT_EQ(shown.version, projectVersion());
    }
}

TEST_F(AboutBoxTest, SystemInfoWithoutAProgramSaysSoAndTheBoxStaysOpen) {
    // A registry with no system-information entries, so no program can be found.
    machine.writeRegistry("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\n");
    bool stillOpen = false;
    ASSERT_TRUE(openAbout([&](frmAbout& about) {
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
        // Checked right after the click, once the scripted prompt has answered the message.
        stillOpen = about.isVisible();
        about.close();
    }));
    EXPECT_TRUE(stillOpen);
    // Exactly one prompt, with this text.
    EXPECT_EQ(prompts.texts(), QStringList{u"System Information Is Unavailable At This Time"_s});
}
