#pragma once

#include <QString>

#include "tunewright/tageditor/tageditorcolumns.h"

// Fills both columns and their check boxes from the file, each column only when the editor's
// byte test finds its tag, and leaves the tag object on the file.
void LoadFileTags(TagEditorColumns& columns, const QString& winPath);
