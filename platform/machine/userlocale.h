#pragma once

#include <QLocale>

namespace platform {

// The QLocale of a Windows locale id (1033 en-US, 1031 de-DE, 1041 ja-JP...); C for unknown ids.
QLocale localeFromId(int localeId);
// The user's number and date formats: the current machine's user locale.
QLocale userLocale();

// The Windows locale id and ANSI code page a machine gets by default for a host locale.
struct WindowsLocale {
    int localeId;
    int ansiCodePage;
};
WindowsLocale defaultWindowsLocale(const QLocale& hostLocale);

}  // namespace platform
