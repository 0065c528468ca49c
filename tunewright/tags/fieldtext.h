#pragma once

#include <id3/globals.h>

#include <QString>

class ID3_Field;
class ID3_Frame;

// Text fields read and written by their own encoding: single-byte text is in the machine's ANSI
// code page, as the system has always written it; UTF-16 is kept as such.
QString ReadFieldText(const ID3_Field& field);

// Sets one text field of the frame. A frame has one encoding for all its texts, so when the
// ANSI code page cannot hold the new text or one of the frame's other texts, they are all
// written as UTF-16.
void WriteFieldText(ID3_Frame& frame, ID3_FieldID id, const QString& text);
