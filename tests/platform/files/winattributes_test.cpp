/*
 * Checks that file attributes can be set and read by Windows drive-letter paths, matched without
 * regard to case. Writing changes only the bits inside the mask, a missing file gives 0 and cannot
 * be set, and a link leading out of the drive is refused.
 */
#include "platform/files/winattributes.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>

#include "platform/files/winfiles.h"
#include "tests/support/machinefixture.h"

using namespace Qt::StringLiterals;
namespace files = platform::files;

TEST(WinAttributesTest, AttributesAreSetAndReadOnDriveLetterPaths) {
    MachineFixture machine;
    const QString player = machine.mapDrive('E');
    machine.writeFile(u"E:\\Lists\\rock.krv"_s, "x");
    EXPECT_EQ(files::attributesAt(u"E:\\Lists\\rock.krv"_s), 0u);
    // A mask of ~0u replaces every bit with the given value.
    ASSERT_TRUE(files::setAttributesAt(u"e:\\lists\\ROCK.KRV"_s, files::ReadOnly | files::Hidden,
                                       ~0u));
    EXPECT_EQ(files::attributesAt(u"E:\\Lists\\rock.krv"_s), unsigned(files::ReadOnly | files::Hidden));
    // Only the attributes within the mask change.
    ASSERT_TRUE(files::setAttributesAt(u"E:\\Lists\\rock.krv"_s, 0, files::ReadOnly));
    // Value 0 with mask ReadOnly clears ReadOnly from ReadOnly | Hidden, leaving Hidden.
    EXPECT_EQ(files::attributesAt(u"E:\\Lists\\rock.krv"_s), unsigned(files::Hidden));

    EXPECT_EQ(files::attributesAt(u"E:\\Lists\\none.krv"_s), 0u);
    EXPECT_FALSE(files::setAttributesAt(u"E:\\Lists\\none.krv"_s, files::Hidden, ~0u));
    // A link that leads out of the drive is not followed.
    const QString outside = machine.mapDrive('C');
    machine.writeFile(u"C:\\kept.krv"_s, "x");
    ASSERT_EQ(symlink(QFile::encodeName(outside + u"/kept.krv"_s).constData(),
                      QFile::encodeName(player + u"/link.krv"_s).constData()),
              0);
    // E:\link.krv points at C:'s file; the set fails, and the target's attributes stay 0.
    EXPECT_FALSE(files::setAttributesAt(u"E:\\link.krv"_s, files::Hidden, ~0u));
    EXPECT_EQ(files::attributesAt(u"C:\\kept.krv"_s), 0u);
}
