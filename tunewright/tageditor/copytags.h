#pragma once

#include "tunewright/tageditor/tageditorcolumns.h"

// The copies between the columns: boxes only, no file and no check box.
void CopyTagV1ToV2(TagEditorColumns& columns);
// The ID3v2 genre text chooses the genre list entry that is exactly that text; with none, the
// genre box keeps its choice.
void CopyTagV2ToV1(TagEditorColumns& columns);
