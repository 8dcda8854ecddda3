#include "vexo/furniture/slides/slide_directory.h"

#include <algorithm>

#include "host/gi/slide_library.h"

namespace vexo {

std::vector<SlideEntry> ReadSlideDirectory(std::string_view library, const CString& source,
                                           int nameLimit) {
  std::vector<SlideEntry> entries;
  for (const AcGiSlideLibraryEntry& read : acgiReadSlideDirectory(library)) {
    // A slide runs no further than the library, whatever the next entry says.
    const std::size_t end = std::min<std::size_t>(read.end, library.size());
    if (read.offset >= library.size() || end <= read.offset) continue;
    SlideEntry entry;
    entry.name = CString(read.name.c_str()).Left(nameLimit);
    entry.source = source;
    entry.offset = static_cast<std::int32_t>(read.offset);
    entry.length = static_cast<std::int32_t>(end - read.offset);
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace vexo
