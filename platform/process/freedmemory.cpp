#include "platform/process/freedmemory.h"

#include <malloc.h>

namespace platform {

void keepFreedMemory() {
    // Blocks up to a large cover's tag come from the heap, and freed memory stays until it
    // exceeds what a few copies of such a tag take.
    constexpr int kMapFrom = 16 << 20;
    constexpr int kKeepUpTo = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kMapFrom);
    mallopt(M_TRIM_THRESHOLD, kKeepUpTo);
}

}  // namespace platform
