// The slides of the system's pattern slide library "pxa.slb" as the hatch-pattern picker holds
// them: one record per directory entry, whose position is its entry number. A slide is read
// from the library each time it is drawn, and only while it lies within the file.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/base/cstring.h"
#include "host/win/paint.h"

namespace property {

inline constexpr wchar_t kPatSlideLibrary[] = L"pxa.slb";

struct PatSlideEntry {
  CString name;               // at most 31 characters
  CString library;            // the library's path, at most 254 characters
  std::int32_t offset = 0;    // where the slide begins in the library
  std::int32_t size = 0;      // its bytes, up to the next entry or the file's end
};

// The entries of the library's directory in order, from its bytes.
std::vector<PatSlideEntry> ReadPatSlideEntries(const CString& library, std::string_view bytes);
// The same from the file; none when it cannot be read.
std::vector<PatSlideEntry> LoadPatSlideEntries(const CString& library);

// The entry's slide drawn into a square of `side` pixels from the library's bytes; null when the
// slide does not lie within them or is no level-2 slide.
std::unique_ptr<CDC> RenderPatSlide(const PatSlideEntry& entry, std::string_view library,
                                    int side);
// The same, the library read from its file.
std::unique_ptr<CDC> RenderPatSlide(const PatSlideEntry& entry, int side);

}  // namespace property
