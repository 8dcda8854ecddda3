/*
 * Turns the library's directory into plain records and later draws a single record's slide from
 * the library bytes. Records hold an offset and a size but no slide data, so the bytes given when
 * drawing must be those of the same library. The overloads without a bytes parameter map the file
 * just for the length of the call.
 */
#include "property/framework/hatch_picker/pattern_slides.h"

#include <span>

#include "host/base/mapped_file.h"
#include "host/gi/slide_library.h"
#include "host/win/slide_bitmap.h"

namespace property {
namespace {

constexpr int kPatNameLimit = 31;
constexpr int kPatPathLimit = 254;

}  // namespace

std::vector<PatSlideEntry> ReadPatSlideEntries(const CString& library, std::string_view bytes) {
  std::vector<PatSlideEntry> entries;
  for (const AcGiSlideLibraryEntry& read : acgiReadSlideDirectory(bytes)) {
    PatSlideEntry entry;
    entry.name = CString(read.name.c_str()).Left(kPatNameLimit);
    entry.library = library.Left(kPatPathLimit);
    entry.offset = static_cast<std::int32_t>(read.offset);
    // A slide from offset 100 to end 350 gets size 250; one whose end equals its start gets 0, for
    // which RenderPatSlide returns null.
    entry.size = static_cast<std::int32_t>(read.end - read.offset);
    entries.push_back(entry);
  }
  return entries;
}

std::vector<PatSlideEntry> LoadPatSlideEntries(const CString& library) {
  PxaMappedFile file(library);
  return ReadPatSlideEntries(library, file.bytes());
}

std::unique_ptr<CDC> RenderPatSlide(const PatSlideEntry& entry, std::string_view library,
                                    int side) {
  // An entry that points outside the file has no picture: nothing past the file is read.
  if (entry.offset <= 0 || entry.size <= 0 ||
      std::size_t(entry.offset) + std::size_t(entry.size) > library.size())
    return nullptr;
  const auto* first = reinterpret_cast<const std::uint8_t*>(library.data()) + entry.offset;
  return pxaRenderSlideBitmap(std::span(first, std::size_t(entry.size)), side,
                              AcGiSlideFillMarker::kFrom32767);
}

std::unique_ptr<CDC> RenderPatSlide(const PatSlideEntry& entry, int side) {
  PxaMappedFile file(entry.library);
  return RenderPatSlide(entry, file.bytes(), side);
}

}  // namespace property
