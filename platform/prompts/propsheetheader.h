#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

namespace platform {

// What a sheet sends each of its pages when the user confirms it with OK or Apply: the page
// writes what its controls hold then, never before. A fixed number, as the pages come from a
// library of their own.
inline constexpr QEvent::Type kPageApplyEvent = QEvent::Type(QEvent::User + 1);

// The header of a property sheet: its owner, icon, caption and the pages (widget handles)
// collected for it.
struct PropSheetHeader {
    static constexpr quint32 PSH_PROPTITLE = 0x1;
    static constexpr quint32 PSH_USEHICON = 0x2;
    static constexpr int kMaxPages = 20;

    quint32 dwSize = 0;
    quint32 dwFlags = 0;
    QPointer<QObject> hwndParent;
    int hIcon = 0;  // the program's icon resource id
    QString pszCaption;
    quint32 nPages = 0;
    quint32 nStartPage = 0;
    std::array<void*, kMaxPages> phpage{};
};

}  // namespace platform
