/*
 * Lists the slides of a library by walking its fixed-size directory entries, taking each slide's
 * end from the entry after it and passing offsets on as stored, for the caller to test with
 * inside().
 */
#include "host/gi/slide_library.h"

#include <algorithm>
#include <limits>

#include "host/base/codepage.h"

namespace {

std::uint32_t slideOffsetAt(std::string_view bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

// The offset of the directory entry at `at`; 0 when the file ends within it.
std::uint32_t slideEntryOffset(std::string_view bytes, std::size_t at) {
  // A single test for 0 thus covers both ends of the directory, and a non-zero result means the
  // whole entry can be read, name included. For the entry at 32, the offset field takes bytes 64
  // to 67.
  return at + kAcGiSlideDirectoryEntrySize <= bytes.size()
             ? slideOffsetAt(bytes, at + kAcGiSlideNameField)
             : 0;
}

// The name field's text up to its first NUL; a character cut at the field's end is dropped.
std::wstring slideNameOf(std::string_view field) {
  field = field.substr(0, field.find('\0'));
  std::wstring name;
  if (codePageToWide(CodePage::kGbk, field, name)) return name;
  // A GBK character can take two bytes, so a field cut in mid-character may convert once its last
  // byte is left out.
  if (!field.empty()) codePageToWide(CodePage::kGbk, field.substr(0, field.size() - 1), name);
  return name;
}

}  // namespace

std::vector<AcGiSlideLibraryEntry> acgiReadSlideDirectory(std::string_view library) {
  std::vector<AcGiSlideLibraryEntry> entries;
  for (std::size_t at = kAcGiSlideLibraryHeaderSize;; at += kAcGiSlideDirectoryEntrySize) {
    const std::uint32_t offset = slideEntryOffset(library, at);
    if (offset == 0) break;
    const std::uint32_t next = slideEntryOffset(library, at + kAcGiSlideDirectoryEntrySize);
    AcGiSlideLibraryEntry entry;
    entry.name = slideNameOf(library.substr(at, kAcGiSlideNameField));
    entry.offset = offset;
    // The end is held in 32 bits, so a larger file size is limited to the largest such value.
    entry.end = next != 0 ? next
                          : static_cast<std::uint32_t>(std::min<std::size_t>(
                                library.size(), std::numeric_limits<std::uint32_t>::max()));
    entries.push_back(std::move(entry));
  }
  return entries;
}
