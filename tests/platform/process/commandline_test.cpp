/*
 * Checks commandline::split and commandline::expandEnvironment. split breaks a line by Windows
 * argument rules: the program name takes no escapes, backslashes escape only before a quote, a
 * doubled quote inside quotes is literal, and an unclosed quote runs to the end. expandEnvironment
 * replaces %NAME% with an environment variable matched in any case and leaves unknown names and
 * stray percent signs as written.
 */
#include "platform/process/commandline.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace commandline = platform::commandline;

TEST(CommandLineTest, SplitsAsTheStartedProgramSeesIt) {
    const struct {
        QString line;
        QStringList arguments;
    } cases[] = {
        {u"rec a b"_s, {u"rec"_s, u"a"_s, u"b"_s}},
        {u"  rec   a  "_s, {u"rec"_s, u"a"_s}},
        {uR"("C:\tools\rec args" "a b" x;y)"_s, {uR"(C:\tools\rec args)"_s, u"a b"_s, u"x;y"_s}},
        // No escapes in the program name; backslashes only escape before a quote.
        {uR"(C:\a\b.exe C:\dir\ "q\"x" a\\\\"b c" d\\\"e)"_s,
         {uR"(C:\a\b.exe)"_s, uR"(C:\dir\)"_s, uR"(q"x)"_s, uR"(a\\b c)"_s, uR"(d\"e)"_s}},
        {uR"(rec "a ""quoted"" word" "" $(ls) a|b)"_s,
         {u"rec"_s, uR"(a "quoted" word)"_s, u""_s, u"$(ls)"_s, u"a|b"_s}},
        {uR"("rec)"_s, {u"rec"_s}},
        {u"   "_s, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(commandline::split(c.line), c.arguments) << c.line.toStdString();
    }
}

TEST(CommandLineTest, ExpandsKnownNamesInAnyCaseAndKeepsTheRest) {
    // One upper-case and one lower-case name show that the match ignores case in both directions.
    qputenv("TW_TOOLS", "/opt/tools");
    qputenv("tw_lower", "low");
    qunsetenv("TW_MISSING");
    const struct {
        QString text;
        QString expanded;
    } cases[] = {
        {u"%TW_TOOLS%\\rec.exe"_s, u"/opt/tools\\rec.exe"_s},
        {u"%tw_tools% and %TW_LOWER%"_s, u"/opt/tools and low"_s},
        {u"%TW_MISSING%\\x"_s, u"%TW_MISSING%\\x"_s},
        {u"100% %TW_TOOLS%"_s, u"100% %TW_TOOLS%"_s},
        {u"%TW_MISSING%TW_TOOLS%"_s, u"%TW_MISSING%TW_TOOLS%"_s},
        {u"50%% off %"_s, u"50%% off %"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(commandline::expandEnvironment(c.text), c.expanded) << c.text.toStdString();
    }
}
