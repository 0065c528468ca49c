/*
 * Checks that DeviceListFileName cuts the name at the first dot anywhere in the path.
 * "C:\\My.Lists\\rock.m3u" gives "E:\\My.krv".
 */
#include "tunewright/library/playlists/devicelistname.h"

#include <gtest/gtest.h>

TEST(DeviceListNameTest, TheFirstDotOfTheWholeNameEndsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\rock.m3u", "E:\\rock.krv"},
        {"C:\\Lists\\rock.m3u", "E:\\Lists\\rock.krv"},
        {"C:\\My.Lists\\rock.m3u", "E:\\My.krv"},
        {"D:\\Lists\\rock.list.m3u", "E:\\Lists\\rock.krv"},
        {"C:\\Lists\\rock", "E:\\Lists\\rock.krv"},
    };
    for (const auto& [m3u, list] : cases) {
        EXPECT_EQ(DeviceListFileName(QString::fromLatin1(m3u), QStringLiteral("E:\\")),
                  QString::fromLatin1(list))
            << m3u;
    }
}
