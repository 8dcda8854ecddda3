// The slides of a library's directory as the slide windows hold them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/base/cstring.h"

namespace vexo {

inline constexpr int kSlideNameLimit = 31;

// One slide a window lists: where its bytes lie.
struct SlideEntry {
  CString name;
  CString source;            // the file that holds the slide's bytes
  std::int32_t offset = 0;   // where the slide begins in it (0 for a slide file)
  std::int32_t length = 0;   // the slide's bytes (the file's size for a slide file)
};

// The library's slides in directory order, names cut to `nameLimit` characters, each with the
// library's path as its source, appended to `entries`. Only a whole library is read: a directory
// without its zero entry, an entry whose bytes lie outside the library or a slide that is not a
// whole one adds nothing; false then, with why (the slide named).
bool ReadSlideDirectory(std::string_view library, const CString& source,
                        std::vector<SlideEntry>& entries, CString& why,
                        int nameLimit = kSlideNameLimit);

}  // namespace vexo
