#pragma once

// The faces the fonts by locale name are not installed on a desktop here; each stands for an
// installed face of close metrics (the width of its Latin letters above all, for which the
// window's captions were laid out), unless the face itself is there.
void UseLocaleFaceStandIns();
