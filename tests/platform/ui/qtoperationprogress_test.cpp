#include "platform/ui/qtoperationprogress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "platform/ui/qtprompts.h"

namespace {

QProgressDialog* shownProgress() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// Long work shows a modal window naming the file; its Cancel button stops the work. While a
// question is up (its window messages running) the window stays away, however long it waits.
TEST(QtOperationProgressTest, LongWorkShowsAModalWindowThatCanCancel) {
    platform::QtOperationProgress progress("Copying Files");
    progress.beginFile(2, 3, "C:\\Music\\a.mp3", "E:\\Music\\a.mp3");
    EXPECT_TRUE(progress.advance(1, 4));
    EXPECT_EQ(shownProgress(), nullptr);
    QElapsedTimer question;
    question.start();
    while (question.elapsed() < 4500) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    EXPECT_EQ(shownProgress(), nullptr);
    EXPECT_TRUE(progress.advance(2, 4));

    QProgressDialog* dialog = shownProgress();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Copying Files");
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->value(), 500);
    EXPECT_EQ(dialog->findChild<QLabel*>()->text(), "a.mp3\nFrom: C:\\Music\nTo: E:\\Music");
    QPushButton* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Cancel");
    cancel->click();
    EXPECT_FALSE(progress.advance(3, 4));
}

// The four answers of a replace question, Yes to All among them, come back as pressed.
TEST(QtPromptsTest, YesToAllIsOneOfFourAnswers) {
    platform::QtPrompts prompts;
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) {
            shown.append(button->text().remove(u'&'));
        }
        box->button(QMessageBox::YesToAll)->click();
    });

    EXPECT_EQ(prompts.message("Replace?", "Copying Files",
                              platform::Prompts::Buttons::YesYesToAllNoCancel,
                              platform::Prompts::Icon::Question),
              platform::Prompts::Button::YesToAll);
    shown.sort();
    EXPECT_EQ(shown, QStringList({"Cancel", "No", "Yes", "Yes to All"}));
}

}  // namespace
