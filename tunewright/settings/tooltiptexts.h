#pragma once

#include <QString>
#include <QStringList>

// The tooltips a language entry gives the two toolbars' buttons, by position, and status
// panel 1.
struct ToolTipTexts {
    QStringList Toolbar1;
    QStringList Toolbar2;
    QString CurrentFilePanel;

    static const ToolTipTexts& English();
    // The same for Chinese Big5 and Chinese GB.
    static const ToolTipTexts& Chinese();
};
