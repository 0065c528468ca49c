#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>

namespace platform {

// The record of a notification-area icon. The icon is the program's icon resource id (0 none);
// the service that shows it knows the program's pictures.
struct NotifyIconData {
    static constexpr quint32 NIF_MESSAGE = 1;
    static constexpr quint32 NIF_ICON = 2;
    static constexpr quint32 NIF_TIP = 4;
    // The tooltip's room in bytes of the ANSI code page, its terminator included.
    static constexpr qsizetype kTipBytes = 128;

    quint32 cbSize = 0;
    QPointer<QObject> hWnd;  // the window that the icon's mouse messages are posted to
    quint32 uID = 0;
    quint32 uFlags = 0;
    quint32 uCallbackMessage = 0;
    int hIcon = 0;
    QString szTip;
};

}  // namespace platform
