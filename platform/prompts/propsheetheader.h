#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

namespace platform {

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
