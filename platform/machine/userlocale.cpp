/*
 * Maps Windows locale ids to QLocale values through a fixed table, keeps the current machine's
 * user locale built once per id on each thread, and picks the locale id and ANSI code page a
 * machine gets by default from a host locale's language and script.
 */
#include "platform/machine/userlocale.h"

#include <array>
#include <utility>

#include "platform/machine/machine.h"

namespace platform {

QLocale localeFromId(int localeId) {
    static const std::array<std::pair<int, const char*>, 15> locales = {{
        {1033, "en_US"},
        {2057, "en_GB"},
        {1031, "de_DE"},
        {1036, "fr_FR"},
        {1040, "it_IT"},
        {3082, "es_ES"},
        {1043, "nl_NL"},
        {1053, "sv_SE"},
        {1049, "ru_RU"},
        {1046, "pt_BR"},
        {1041, "ja_JP"},
        {1042, "ko_KR"},
        {1028, "zh_TW"},
        {2052, "zh_CN"},
        {3076, "zh_HK"},
    }};
    for (const auto& [id, name] : locales) {
        if (id == localeId) {
            return QLocale(QString::fromLatin1(name));
        }
    }
    // Ids absent from the table fall back to the C locale.
    return QLocale::c();
}

QLocale userLocale() {
    // Every list row writes a size in it: make the locale once per id.
    thread_local int madeFor = -1;
    // Per thread, so no lock is needed: madeFor starts at -1, so the first call builds the locale,
    // and a changed id rebuilds it.
    thread_local QLocale locale;
    const int id = Machine::current().userLocaleId();
    if (id != madeFor) {
        locale = localeFromId(id);
        madeFor = id;
    }
    return locale;
}

WindowsLocale defaultWindowsLocale(const QLocale& hostLocale) {
    switch (hostLocale.language()) {
        case QLocale::Japanese:
            return {1041, 932};
        case QLocale::Chinese:
            // Taiwan and Hong Kong write the traditional characters of code page 950.
            return hostLocale.script() == QLocale::TraditionalChineseScript
                       ? WindowsLocale{1028, 950}
                       : WindowsLocale{2052, 936};
        default:
            return {1033, 1252};
    }
}

}  // namespace platform
