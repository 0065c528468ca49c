#pragma once

// Makes the freedesktop icon theme the window's pictures come from usable: where the desktop
// sets no theme (a bare X server, offscreen), breeze from /usr/share/icons, so that no button
// is ever blank.
void UseIconTheme();
