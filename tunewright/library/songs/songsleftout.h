#pragma once

// Tells the user that a command could not add all its songs because the song list was full.
void TellSongsLeftOut(int leftOut);
