#pragma once

#include <QString>

// The font the East-Asian language entries give the controls, chosen by the user's locale.
struct LocaleFont {
    int charset;
    QString name;
    int size;  // points

    // The font of a Windows locale id: 1028, 1041, 1042 and 2052 have their own, any other the
    // default character set, no name and 8 points.
    static LocaleFont of(int localeId);
};
