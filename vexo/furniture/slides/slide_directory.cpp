/*
 * Turns a slide library's directory into records that say where each slide's bytes lie, taking a
 * library whole or not at all. ReadSlideDirectory checks that the directory is closed, has
 * slideProblem examine each slide, and hands the records over once the last has passed.
 */
#include "vexo/furniture/slides/slide_directory.h"

#include <span>

#include "host/gi/slide_library.h"
#include "host/gi/slide_records.h"

namespace vexo {
namespace {

// Why the entry's slide is not whole; empty when it is.
CString slideProblem(std::string_view library, const AcGiSlideLibraryEntry& entry) {
  CString why;
  // The bounds come first, since the pointer and span below are formed from the entry's offset and
  // end.
  if (!entry.inside(library.size())) {
    why.Format(L"幻灯片 \"%s\" 超出了文件", entry.name.c_str());
    return why;
  }
  const auto* first = reinterpret_cast<const std::uint8_t*>(library.data()) + entry.offset;
  const AcGiSlideRead read = acgiCheckSlide(std::span(first, entry.end - entry.offset));
  if (read != AcGiSlideRead::kRead)
    why.Format(L"幻灯片 \"%s\": %s", entry.name.c_str(), acgiSlideReadReason(read));
  return why;
}

}  // namespace

bool ReadSlideDirectory(std::string_view library, const CString& source,
                        std::vector<SlideEntry>& entries, CString& why, int nameLimit) {
  const std::vector<AcGiSlideLibraryEntry> read = acgiReadSlideDirectory(library);
  // The zero entry that ends the directory lies within the file.
  if (kAcGiSlideLibraryHeaderSize + kAcGiSlideDirectoryEntrySize * (read.size() + 1) >
      library.size()) {
    // With two entries read, the file must hold at least 32 + 36 * 3 = 140 bytes.
    why = L"目录不完整";
    return false;
  }
  // Gathered apart, so that a bad slide late in the directory leaves the caller's entries as they
  // were.
  std::vector<SlideEntry> whole;
  for (const AcGiSlideLibraryEntry& entry : read) {
    why = slideProblem(library, entry);
    if (!why.IsEmpty()) return false;
    whole.push_back({CString(entry.name.c_str()).Left(nameLimit), source,
                     static_cast<std::int32_t>(entry.offset),
                     static_cast<std::int32_t>(entry.end - entry.offset)});
  }
  entries.insert(entries.end(), whole.begin(), whole.end());
  return true;
}

}  // namespace vexo
