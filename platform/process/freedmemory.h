#pragma once

namespace platform {

// Keeps memory the program frees for its next use. Covers run to hundreds of kilobytes, and a
// load or a save of a song holds a few copies of its tag at once; by default the C library maps
// each block of 128 KB or more afresh and gives back the top of the heap soon after, so every
// song paid again for the kernel to hand it zeroed pages. Called first thing in main.
void keepFreedMemory();

}  // namespace platform
