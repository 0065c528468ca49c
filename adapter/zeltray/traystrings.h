#pragma once

#include <QString>

// The tray's string resources: one block of messages per language, string id = the block's
// base + the message number. Every block holds the English texts but the Japanese one (2304).
// Empty for an id that no block holds.
QString LoadTrayString(int id);
// The base of the block for a locale id: its primary language (low 10 bits) and sublanguage.
int LanguageBase(int localeId);
