#pragma once

#include <id3/globals.h>

#include <QtGlobal>
#include <optional>

// The library numbers its frames otherwise than the frame table (it knows the ID3v2.4 frames
// too), so the two meet by identifier. Frames the table lacks are kind 0.
qint32 TableKind(ID3_FrameID id);
// Nothing for kind 0 and for numbers outside the table.
std::optional<ID3_FrameID> LibraryFrameID(qint32 kind);

// The field that holds the value of a frame of that kind.
ID3_FieldID ValueField(qint32 kind);
// Whether the engine edits frames of that kind: they have that field, or are pictures.
bool HoldsValue(qint32 kind);
