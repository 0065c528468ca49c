# id3lib ships neither a pkg-config file nor a CMake package.
find_path(ID3_INCLUDE_DIR id3/tag.h REQUIRED)
find_library(ID3_LIBRARY id3 REQUIRED)
add_library(id3::id3 UNKNOWN IMPORTED)
set_target_properties(id3::id3 PROPERTIES
  IMPORTED_LOCATION "${ID3_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${ID3_INCLUDE_DIR}")
