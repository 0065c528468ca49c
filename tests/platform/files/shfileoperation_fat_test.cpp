#include "platform/files/shfileopstruct.h"
#include "tests/platform/files/fileoperationtest.h"
#include "tests/support/fatmount.h"

using namespace platform;

namespace {

// E: on a FAT volume whose driver stamps an entry with the time of a rename.
class FatPlayerTest : public FileOperationTest {
protected:
    void SetUp() override {
        ASSERT_EQ(fat.error(), QString());
        machine.mapDrive('E', fat.folder());
    }

    // FAT keeps even seconds; kOldTime's second is even.
    qint64 secondAt(const QString& winPath) const { return modifiedAt(winPath).tv_sec; }

    FatMount fat;
};

TEST_F(FatPlayerTest, CopiedAndMovedFilesKeepTheirWriteTimes) {
    put("C:\\Music\\a.mp3", song('a', 1000));
    put("C:\\Music\\b.mp3", song('b', 1000));
    ASSERT_EQ(run(FO_COPY, {"C:\\Music\\a.mp3"}, {"E:\\a.mp3"}, FOF_MULTIDESTFILES | FOF_NOCONFIRMMKDIR).result,
              0);
    ASSERT_EQ(run(FO_MOVE, {"C:\\Music\\b.mp3"}, {"E:\\b.mp3"}, FOF_MULTIDESTFILES | FOF_NOCONFIRMMKDIR).result,
              0);
    // Within the volume a move is a rename.
    ASSERT_EQ(run(FO_MOVE, {"E:\\a.mp3"}, {"E:\\Music\\a.mp3"}, FOF_MULTIDESTFILES | FOF_NOCONFIRMMKDIR).result,
              0);

    EXPECT_EQ(bytesAt("E:\\Music\\a.mp3"), song('a', 1000));
    EXPECT_EQ(bytesAt("E:\\b.mp3"), song('b', 1000));
    EXPECT_EQ(secondAt("E:\\Music\\a.mp3"), kOldTime.tv_sec);
    EXPECT_EQ(secondAt("E:\\b.mp3"), kOldTime.tv_sec);
}

}  // namespace
