#pragma once

#include <QString>

// The message with the value in place of its "%s" (a "%" in the value stays as it is).
QString FormatTrayMessage(const QString& message, const QString& value);
// The tooltip as its record holds it: at most 127 bytes in the machine's code page, cut at a
// character boundary and never inside a drive letter.
QString FitTooltip(const QString& tooltip);
