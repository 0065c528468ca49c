#pragma once

#include <QPixmap>
#include <array>

// The installed pictures of the four font languages, in their order: a tick on a badge of the
// language's own colour, drawn by the program so they look the same on every desktop.
std::array<QPixmap, 4> FontPictures();
