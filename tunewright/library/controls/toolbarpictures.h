#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The pictures of the toolbars: a coloured tile with the button's initial, drawn at start.
QIcon ToolbarPicture(const QString& caption, const QColor& colour);
