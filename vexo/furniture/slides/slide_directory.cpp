#include "vexo/furniture/slides/slide_directory.h"

#include <algorithm>
#include <string>

#include "host/base/codepage.h"

namespace vexo {
namespace {

std::uint32_t readOffset(std::string_view bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

// The name field's text up to its first NUL; a character cut at the field's end is dropped.
CString nameOf(std::string_view field) {
  field = field.substr(0, field.find('\0'));
  std::wstring name;
  if (codePageToWide(CodePage::kGbk, field, name)) return CString(name.c_str());
  if (!field.empty() && codePageToWide(CodePage::kGbk, field.substr(0, field.size() - 1), name))
    return CString(name.c_str());
  return CString();
}

// The offset of the directory entry at `at`, or 0 when the file ends before it.
std::uint32_t entryOffset(std::string_view bytes, std::size_t at) {
  return at + kSlideDirectoryEntrySize <= bytes.size() ? readOffset(bytes, at + kSlideNameField)
                                                       : 0;
}

}  // namespace

std::vector<SlideEntry> ReadSlideDirectory(std::string_view library, const CString& source,
                                           int nameLimit) {
  std::vector<SlideEntry> entries;
  for (std::size_t at = kSlideLibraryHeaderSize; at < library.size();
       at += kSlideDirectoryEntrySize) {
    const std::uint32_t offset = entryOffset(library, at);
    if (offset == 0) break;
    const std::uint32_t next = entryOffset(library, at + kSlideDirectoryEntrySize);
    // A slide runs no further than the library, whatever the next entry says.
    const std::size_t end = next == 0 ? library.size() : std::min<std::size_t>(next, library.size());
    if (offset >= library.size() || end <= offset) continue;
    SlideEntry entry;
    entry.name = nameOf(library.substr(at, kSlideNameField)).Left(nameLimit);
    entry.source = source;
    entry.offset = static_cast<std::int32_t>(offset);
    entry.length = static_cast<std::int32_t>(end - offset);
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace vexo
