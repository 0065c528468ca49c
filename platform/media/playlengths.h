#pragma once

#include <optional>
#include <vector>

#include "platform/files/readonlyfile.h"

namespace platform {

// The play lengths of open files, as readPlayLength gives each (nothing for a null file), in
// their order. The files are read on a few idle threads of the pool besides this one: each costs
// the library a decoder set-up that outweighs reading it.
std::vector<std::optional<double>> readPlayLengths(const std::vector<const ReadOnlyFile*>& files);

}  // namespace platform
