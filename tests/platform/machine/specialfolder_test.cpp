/*
 * Checks specialFolderPath for CSIDL_PERSONAL and CSIDL_FAVORITES. A value in the machine's
 * [Folders] section counts only when it is an absolute path on a mapped drive, and a trailing
 * backslash is dropped. On a desktop machine Personal defaults to C:\Documents, while Favorites
 * stays empty until it is set.
 */
#include "platform/machine/specialfolder.h"

#include <gtest/gtest.h>

#include "tests/support/machinefixture.h"
#include "tests/support/privatehome.h"
#include "tests/support/qstringprinter.h"

using namespace Qt::StringLiterals;
using platform::specialFolderPath;

TEST(SpecialFolderTest, MachineIniNamesTheFoldersOnItsDrives) {
    MachineFixture machine;
    machine.mapDrive(u'D');
    const struct {
        QString value;
        QString path;
    } cases[] = {
        {u"D:\\My Documents"_s, u"D:\\My Documents"_s},
        {u"D:\\My Documents\\"_s, u"D:\\My Documents"_s},
        {u"Q:\\Docs"_s, QString()},
        {u"Docs"_s, QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // Each case overwrites both values, so every check sees only that case's value.
        machine.set(u"Folders"_s, u"Personal"_s, c.value);
        machine.set(u"Folders"_s, u"Favorites"_s, c.value);
        EXPECT_EQ(specialFolderPath(platform::CSIDL_PERSONAL), c.path);
        EXPECT_EQ(specialFolderPath(platform::CSIDL_FAVORITES), c.path);
    }
}

TEST(SpecialFolderTest, OnADesktopMyDocumentsIsTheDocumentsFolderOnC) {
    PrivateHome home;
    MachineFixture machine;
    machine.useDesktop({});
    EXPECT_EQ(specialFolderPath(platform::CSIDL_PERSONAL), u"C:\\Documents"_s);
    EXPECT_EQ(specialFolderPath(platform::CSIDL_FAVORITES), QString());
    machine.set(u"Folders"_s, u"Favorites"_s, u"C:\\Links"_s);
    EXPECT_EQ(specialFolderPath(platform::CSIDL_FAVORITES), u"C:\\Links"_s);
}
