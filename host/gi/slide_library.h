// The directory of a slide library: a 32-byte header that is not examined, then 36-byte entries
// (the name in the system code page, NUL-padded to 32 bytes; the slide's offset, 32-bit, least
// significant byte first). An entry whose offset is 0 ends the directory, and so does the end of
// the file. A slide runs to the next entry's offset, or to the end of the file for the last one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kAcGiSlideLibraryHeaderSize = 32;
inline constexpr std::size_t kAcGiSlideDirectoryEntrySize = 36;
inline constexpr std::size_t kAcGiSlideNameField = 32;

// One directory entry as the file states it; its slide need not lie within the file.
struct AcGiSlideLibraryEntry {
  std::wstring name;          // the name field up to its first NUL, in wide text
  std::uint32_t offset = 0;   // where the slide begins
  std::uint32_t end = 0;      // where it ends: the next entry's offset, or the file's size

  // Whether the slide's bytes lie within a file of that size (and it holds at least one).
  bool inside(std::size_t fileSize) const { return offset < end && end <= fileSize; }
};

// The entries in directory order. Nothing past the library's bytes is read.
std::vector<AcGiSlideLibraryEntry> acgiReadSlideDirectory(std::string_view library);
