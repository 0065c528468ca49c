/*
 * Checks the tray icon's tooltip, picture and presence as the listed devices, their drive letters,
 * the system locale and the tooltip's byte limit vary. Each case prepares a TrayMachine, starts it
 * and reads what RecordingNotifyIcons last received.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/machine/ansicodec.h"
#include "tests/adapter/zeltray/window/traymachine.h"

using namespace Qt::StringLiterals;

namespace {

// tip, icon and shown are the expected tooltip, picture and whether the icon is in the tray.
struct TooltipCase {
    const char* name;
    std::function<void(TrayMachine&)> plug;
    QString tip;
    int icon;
    bool shown;
};

// Writes only an adapter file, so the device is listed but has no disk or volume under it and no
// letters.
void DeviceWithoutChild(TrayMachine& m, const QString& name) {
    m.adapter.devices.write(name + u"-usb.dev"_s, DeviceFolder::adapter(u"USB\\"_s + name));
}

}  // namespace

TEST(TrayTooltipTest, PictureAndTooltipFollowTheListedDevicesAndTheirLetters) {
    // Picture 145 goes with any letter and 146 with none. Singular or plural wording follows the
    // number of listed devices, not of letters: one device with E: and F: reads "Device - Drive",
    // two devices with one letter read "Devices - Drives". A device without letters still puts the
    // icon in the tray, while a hidden one keeps its letters in the tip but takes the icon out.
    const QList<TooltipCase> cases{
        {"no device", [](TrayMachine&) {}, u"No Drives Detected"_s, 146, false},
        {"E: and F: on one device", [](TrayMachine& m) { m.addDevice(u"A"_s, "Stick", u"EF"_s); },
         u"Safely Remove Storage Device - Drive (E:, F:)"_s, 145, true},
        {"E: and a device without child",
         [](TrayMachine& m) {
             m.addDevice(u"A"_s, "Stick", u"E"_s);
             DeviceWithoutChild(m, u"B"_s);
         },
         u"Safely Remove Storage Devices - Drives (E:)"_s, 145, true},
        {"G: alone",
         [](TrayMachine& m) {
             m.addDevice(u"A"_s, "Stick");
             m.addDevice(u"B"_s, "Card", u"G"_s);
         },
         u"Safely Remove Storage Devices - Drives (G:)"_s, 145, true},
        {"a device without any letter", [](TrayMachine& m) { m.addDevice(u"A"_s, "Stick"); },
         u"No Drives Detected"_s, 146, true},
        {"a hidden device still counts its letters",
         [](TrayMachine& m) {
             m.addDevice(u"A"_s, "Stick", u"E"_s);
             m.adapter.setSettings(u"A"_s, 1);
         },
         u"Safely Remove Storage Device - Drive (E:)"_s, 145, false},
        {"a stopped disk gives no letters",
         [](TrayMachine& m) {
             m.addDevice(u"A"_s, "Stick", u"E"_s);
             m.stopDisk(u"A"_s);
         },
         u"No Drives Detected"_s, 146, true},
    };
    for (const TooltipCase& c : cases) {
        SCOPED_TRACE(c.name);
        TrayMachine m;
        c.plug(m);
        m.start();
        EXPECT_EQ(m.icons.tip, c.tip);
        EXPECT_EQ(m.icons.icon, c.icon);
        EXPECT_EQ(m.icons.present, c.shown);
    }
}

TEST(TrayTooltipTest, TextsComeInTheLanguageOfTheSystemLocale) {
    struct LocaleCase {
        const char* locale;
        const char* codePage;
        QString noDrives;
        QString oneDrive;
    };
    const QString english = u"No Drives Detected"_s;
    const QString englishOne = u"Safely Remove Storage Device - Drive (E:)"_s;
    // With code page 1252 the Japanese texts can't be encoded and each character comes back as
    // '?': 13 for the 13-character no-drives text, 20 for the 20 characters before "(E:)". The
    // other locales get the English texts whatever their code page.
    const QList<LocaleCase> cases{
        {"1041", "932", u"ドライブが検知できません。"_s,
         u"ストレージ装置を安全に取り外す：ドライブ(E:)"_s},
        // A page without the Japanese characters shows what it can.
        {"1041", "1252", QString(13, u'?'), QString(20, u'?') + u"(E:)"_s},
        {"1031", "1252", english, englishOne},
        {"2052", "936", english, englishOne},
        {"3082", "1252", english, englishOne},
        {"1066", "1252", english, englishOne},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale + std::string(" ") + c.codePage);
        TrayMachine m;
        // Set before start so the first tip is already in that language.
        m.setLocale(c.locale, c.codePage);
        m.start();
        EXPECT_EQ(m.icons.tip, c.noDrives);
        m.addDevice(u"A"_s, "Stick", u"E"_s);
        // settle lets the arrival reach the window, which rebuilds the tip.
        m.settle();
        EXPECT_EQ(m.icons.tip, c.oneDrive);
    }
}

TEST(TrayTooltipTest, TwentySixLettersAreCutToTheRecordAtAWholeLetter) {
    struct CutCase {
        const char* locale;
        const char* codePage;
        QString tip;
    };
    // The tip must fit 127 bytes in the system code page and is cut at a whole letter. In 1252 the
    // 38-byte prefix plus 22 letters of 4 bytes ("A:, ") makes 126 and "W:" would reach 128, so it
    // ends after "V:, ". In 932 each Japanese character takes 2 bytes, so the prefix through "("
    // is 41, 21 letters make 125, and "V:" ends exactly at 127.
    const QList<CutCase> cases{
        {"1033", "1252",
         u"Safely Remove Storage Device - Drive (A:, B:, C:, D:, E:, F:, G:, H:, I:, J:, K:, L:, "
         "M:, N:, O:, P:, Q:, R:, S:, T:, U:, V:, "_s},
        {"1041", "932",
         u"ストレージ装置を安全に取り外す：ドライブ(A:, B:, C:, D:, E:, F:, G:, H:, I:, J:, K:, "
         "L:, M:, N:, O:, P:, Q:, R:, S:, T:, U:, V:"_s},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.locale);
        TrayMachine m;
        m.setLocale(c.locale, c.codePage);
        m.addDevice(u"A"_s, "Stick", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s);
        m.start();
        EXPECT_EQ(m.icons.tip, c.tip);
        // Measured in encoded bytes, not characters.
        EXPECT_LE(platform::AnsiCodec::system().encode(m.icons.tip).size(), 127);
    }
}
