#pragma once

#include "tunewright/tags/clsid3mp3.h"

// The one tag object of the program, made on first use and kept to the end of the run.
clsID3MP3& CurrentTag();
