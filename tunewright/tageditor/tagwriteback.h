#pragma once

#include <QString>
#include <QStringList>

#include "tunewright/tageditor/tageditorcolumns.h"

// Writes the columns into the file: each tag whose check box is ticked gets the column's
// values, each other tag is removed; the ID3v2 tag goes first, as it moves the ID3v1 block.
// The result tells, one line each, what could not be done; empty when everything was.
QStringList WriteColumnsToFile(const TagEditorColumns& columns, const QString& winPath);
