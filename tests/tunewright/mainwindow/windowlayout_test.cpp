/*
 * Checks the main window's layout at several sizes by walking its widget tree with each tab shown
 * in turn. findMisplaced recurses through visible children and records, for each named control, a
 * caption too wide for its room, a place outside the parent's contents rectangle, or an overlap
 * with an earlier sibling. findHiddenButtons records toolbar buttons that are hidden or cut off.
 * misplacedAt resizes the window, lets events run, visits every tab of SSTab1 and returns the
 * faults without duplicates, so a sound layout joins to an empty string. Other tests check the
 * status bar across repeated resizes, the find panel's buttons, and how the two Frame1 frames are
 * stacked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QToolButton>

#include "tests/tunewright/mainwindow/loadedwindowtest.h"
#include "tunewright/library/controls/statuspanel.h"
#include "tunewright/library/controls/twips.h"

namespace {

// Controls of the window's own: named widgets, not the parts that Qt's widgets make for
// themselves.
bool isControl(const QWidget* widget) {
    // Qt names its own inner widgets with a qt_ prefix; those and unnamed widgets are skipped, so
    // only controls the window named are judged.
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_");
}

QString nameOf(const QWidget* widget) {
    // Unnamed widgets fall back to their class name, so fault texts still say what was found.
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

bool mayOverlap(const QWidget* a, const QWidget* b) {
    const QStringList pair = {nameOf(a), nameOf(b)};
    // Frame1(0) and Frame1(1) are the only pair allowed to overlap, in either order.
    return pair.contains(u"Frame1(0)") && pair.contains(u"Frame1(1)");
}

// Whether a caption is cut: the room that the style gives a button's text, or a label's contents
// (the status panels cut their texts on purpose), is too narrow for it.
bool captionCut(const QWidget* widget) {
    QString text;
    int room = 0;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (qobject_cast<const StatusPanel*>(label)) {
            return false;
        }
        text = label->text();
        // The label's room leaves out its margin on both sides; e.g. a contents width of 100 with
        // margin 3 leaves 94.
        room = label->contentsRect().width() - 2 * label->margin();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
               button && !qobject_cast<const QToolButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The sub-element matches the kind of button, so a check box's or radio button's room
        // leaves out its indicator.
        const QStyle::SubElement contents =
            qobject_cast<const QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
            : qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                        : QStyle::SE_PushButtonContents;
        text = button->text();
        room = button->style()->subElementRect(contents, &option, button).width();
    }
    // Ampersands mark mnemonics and are not drawn, so they are removed before measuring. A widget
    // that is neither label nor button keeps empty text and room 0, and 0 > 0 is false.
    return widget->fontMetrics().horizontalAdvance(text.remove(u'&')) > room;
}

// Every visible control that leaves its container's contents area, lies over a sibling or cuts
// its caption.
void findMisplaced(const QWidget* container, QStringList& faults) {
    QList<const QWidget*> shown;
    for (const QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Separate windows and hidden children are skipped together with everything under them.
        if (child->isWindow() || !child->isVisible()) {
            continue;
        }
        // Recursion comes before the name check, so controls inside unnamed Qt parts are still
        // examined.
        findMisplaced(child, faults);
        if (!isControl(child)) {
            continue;
        }
        if (captionCut(child)) {
            faults.append(nameOf(child) + QStringLiteral(" cuts its caption"));
        }
        // geometry() and contentsRect() are both in the container's coordinates, so they compare
        // directly.
        if (!container->contentsRect().contains(child->geometry())) {
            faults.append(QStringLiteral("%1 %2 leaves %3's contents %4")
                              .arg(nameOf(child), QVariant(child->geometry()).toString(),
                                   nameOf(container),
                                   QVariant(container->contentsRect()).toString()));
        }
        // Each sibling pair is compared once, the newer child against those already seen.
        for (const QWidget* other : shown) {
            if (other->geometry().intersects(child->geometry()) && !mayOverlap(child, other)) {
                faults.append(QStringLiteral("%1 lies over %2").arg(nameOf(child), nameOf(other)));
            }
        }
        shown.append(child);
    }
}

// A toolbar button that the bar hides behind its extension arrow, or that leaves the bar.
void findHiddenButtons(const QToolBar* bar, QStringList& faults) {
    for (QAction* action : bar->actions()) {
        const QWidget* button = bar->widgetForAction(action);
        // A button behind the extension arrow is not visible, and one outside the bar's contents
        // rectangle is cut off; both count as hidden.
        if (!button->isVisible() || !bar->contentsRect().contains(button->geometry())) {
            faults.append(bar->objectName() + u' ' + action->text() + QStringLiteral(" hidden"));
        }
    }
}

class WindowLayoutTest : public LoadedWindowTest {
protected:
    // The window at a size, each tab on view in turn; what is misplaced on any of them.
    QStringList misplacedAt(const QSize& clientSize) {
        // The menu bar's height is added so that the client area gets the requested size.
        window.resize(clientSize.width(),
                      clientSize.height() + window.menuBar()->sizeHint().height());
        // Processing events lets the resize and the layout take effect before any geometry is
        // read.
        QApplication::processEvents();
        QStringList faults;
        for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
            window.SSTab1->setCurrentIndex(tab);
            QApplication::processEvents();
            // Faults are gathered on every tab, so a fault seen on several tabs is listed once
            // after removeDuplicates.
            findMisplaced(&window, faults);
            findHiddenButtons(window.Toolbar1, faults);
            findHiddenButtons(window.Toolbar2, faults);
        }
        faults.removeDuplicates();
        return faults;
    }
};

}  // namespace

TEST_F(WindowLayoutTest, EveryControlStaysInsideItsContainerFromTheLaidOutSizeUp) {
    // Twips turns the window's laid-out size into pixels.
    const QSize laidOut(Twips(11130), Twips(8310));
    for (const QSize& size : {laidOut, QSize(1024, 768), QSize(1920, 1080)}) {
        EXPECT_EQ(misplacedAt(size).join(u'\n').toStdString(), "")
            << size.width() << "x" << size.height();
    }
    // Smaller than laid out, the window keeps its laid-out size.
    window.resize(400, 300);
    QApplication::processEvents();
    // The central widget keeps the laid-out size even when the window is asked to shrink below it.
    EXPECT_EQ(window.centralWidget()->size(), laidOut);
}

TEST_F(WindowLayoutTest, TheStatusBarStaysAtTheBottomAfterMaximiseAndRestore) {
    const QSize laidOut(Twips(11130), Twips(8310));
    const int barHeight = window.StatusBar1->height();
    ASSERT_GT(barHeight, 0);
    // Going to the large size and back twice checks that the bar's place does not depend on how
    // many resizes came before.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        for (const QSize& size : {QSize(1920, 1080), laidOut}) {
            // misplacedAt is used here only for its resizing and event processing; its faults are
            // ignored.
            misplacedAt(size);
            const QWidget* client = window.centralWidget();
            EXPECT_TRUE(window.StatusBar1->isVisible());
            // The bar must span the client's full width at its bottom edge and keep the height it
            // had at start.
            EXPECT_EQ(window.StatusBar1->geometry(),
                      QRect(0, client->height() - barHeight, client->width(), barHeight));
        }
    }
}

TEST_F(WindowLayoutTest, FindPanelButtonsShowTheirCaptionsInFull) {
    window.SSTab1->setCurrentIndex(frmMain::TabFinder);
    QApplication::processEvents();
    const struct {
        const QPushButton* button;
        const char* caption;
    } buttons[] = {{window.Frame4->btFind, "List"},
                   {window.Frame4->Change, "Change"},
                   {window.Frame4->Advance, "Advance"}};
    for (const auto& [button, caption] : buttons) {
        const std::string name = button->objectName().toStdString();
        EXPECT_EQ(button->text(), caption);
        EXPECT_TRUE(button->isVisible()) << name;
        // The size hints give the width and height that show the caption in full.
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        EXPECT_GE(button->height(), button->sizeHint().height()) << name;
        EXPECT_TRUE(window.Frame4->contentsRect().contains(button->geometry())) << name;
    }
}

TEST_F(WindowLayoutTest, FilesFrameStandsWholeOverTheSongTreeFrame) {
    // Among siblings, later children are drawn on top, so Frame1_1 must come after Frame1_0.
    const QObjectList order = window.Frame1_0->parentWidget()->children();
    EXPECT_GT(order.indexOf(window.Frame1_1), order.indexOf(window.Frame1_0));
    // An auto-filled background stops the frame beneath from showing through.
    EXPECT_TRUE(window.Frame1_1->autoFillBackground());
    // The song tree itself stays clear of the frame on top.
    const QRect tree = window.tvMp3List->geometry().translated(window.Frame1_0->pos());
    EXPECT_LE(tree.right(), window.Frame1_1->x());
}
