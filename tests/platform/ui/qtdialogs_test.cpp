/*
 * Tests QtPrompts over a machine with C: and E: mapped to folders. File dialogs are Qt's own
 * non-native ones and open in the folder dialogFolders remembers, with the drives in the sidebar.
 * A file picked outside every drive is reported and the prompt cancels. Message boxes are made
 * wide enough for their title. Since each prompt blocks in its own modal loop, whenShown polls for
 * the window and acts on it from inside that loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/dialogs/dialogfolders.h"
#include "platform/ui/qtprompts.h"
#include "tests/support/machinefixture.h"

namespace {

// Runs the step on the first modal window of that kind once it is on screen.
template <class Window>
void whenShown(std::function<void(Window*)> step) {
    // The timer has no parent and deletes itself once it finds the window; polling every 10 ms is
    // how the test acts while the prompt call blocks.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
            // The timer stops before step runs, because step may open another modal loop in which
            // the timer would otherwise fire again.
            poll->deleteLater();
            poll->stop();
            step(window);
        }
    });
    poll->start(10);
}

// The real Qt prompts over a machine with two drives, C: and E:.
class QtDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        c = machine.mapDrive('C');
        e = machine.mapDrive('E');
        // Routes the platform's prompts to this QtPrompts, and forgets any remembered folder so
        // each case starts from none; TearDown unhooks it before the object is destroyed.
        platform::setPrompts(&prompts);
        platform::dialogFolders().forgetLastFolder();
    }
    void TearDown() override { platform::setPrompts(nullptr); }

    MachineFixture machine;
    platform::QtPrompts prompts;
    QString c;
    QString e;
};

}  // namespace

TEST_F(QtDialogsTest, FileDialogsAreQtsOwnOpeningInTheStartFolderWithTheDrivesBeside) {
    ASSERT_TRUE(QDir().mkpath(c + "/Music"));
    // Remembered as a drive path; the dialog must open in the host folder that C: maps to.
    platform::dialogFolders().rememberFolder("C:\\Music");
    QString opened;
    QList<QUrl> side;
    bool qtsOwn = false;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        opened = dialog->directory().path();
        side = dialog->sidebarUrls();
        qtsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
        // Rejecting the dialog makes openFile return nullopt.
        dialog->reject();
    });

    EXPECT_EQ(prompts.openFile("Open", "MP3 Files(*.mp3)|*.mp3"), std::nullopt);
    EXPECT_EQ(QDir(opened), QDir(c + "/Music"));
    EXPECT_EQ(side, QList<QUrl>({QUrl::fromLocalFile(c), QUrl::fromLocalFile(e)}));
    EXPECT_TRUE(qtsOwn);
}

TEST_F(QtDialogsTest, FolderPickerOpensWithTheFolderUsedLastChosenAndChooseEnabled) {
    ASSERT_TRUE(QDir().mkpath(c + "/Music/Rock"));
    ASSERT_TRUE(QDir().mkpath(c + "/Music/Jazz"));
    platform::dialogFolders().rememberFolder("C:\\Music\\Rock");
    QStringList chosen;
    bool chooseEnabled = false;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        chosen = dialog->selectedFiles();
        QPushButton* choose =
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        chooseEnabled = choose->isEnabled();
        choose->click();
    });

    // The chosen host folder comes back as a drive path.
    EXPECT_EQ(prompts.pickFolder(QString()), "C:\\Music\\Rock");
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(QDir(chosen.first()), QDir(c + "/Music/Rock"));
    EXPECT_TRUE(chooseEnabled);
}

TEST_F(QtDialogsTest, PickOutsideEveryDriveIsToldAndCancels) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("a.mp3");
    // The temporary folder is not under any mapped drive.
    QFile(outside).open(QIODevice::WriteOnly);
    QString told;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        dialog->selectFile(outside);
        // Registered inside the file dialog's step, since the message box appears only after Open
        // is clicked.
        whenShown<QMessageBox>([&](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    });

    EXPECT_EQ(prompts.openFile("Open", "MP3 Files(*.mp3)|*.mp3"), std::nullopt);
    EXPECT_TRUE(told.startsWith(outside + " is outside every drive.")) << told.toStdString();
    // Each drive is listed as its letter, two spaces and its host folder.
    EXPECT_TRUE(told.contains("C:  " + c)) << told.toStdString();
}

TEST_F(QtDialogsTest, AMessageBoxIsWideEnoughForItsWholeTitle) {
    int width = 0;
    int titleRoom = 0;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        QFont bold = box->font();
        bold.setBold(true);
        // The title, and beside it the frame's icon and its three buttons.
        titleRoom = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) +
                    4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        width = box->width();
        box->accept();
    });

    // Blocks until the step above accepts the box.
    prompts.message("Setting saved!!", "Save Settings", platform::Prompts::Buttons::Ok,
                    platform::Prompts::Icon::None);
    EXPECT_GE(width, titleRoom);
}
