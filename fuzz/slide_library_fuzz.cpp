// Fuzzes the slide library's directory reader with the square renderer: whatever the bytes, the
// directory is read within them, and each slide that lies inside is drawn (or refused) under
// both fill markers without reading past it; the slide window's reader takes a library only when
// every slide of it lies inside and is whole, and otherwise nothing of it.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/gi/slide_library.h"
#include "host/gi/slide_records.h"
#include "host/win/slide_bitmap.h"
#include "vexo/furniture/slides/slide_directory.h"

namespace {

void putWord(std::string& bytes, int w) {
  bytes += static_cast<char>(w & 0xFF);
  bytes += static_cast<char>((w >> 8) & 0xFF);
}

// A library of two small slides, the second with a fill.
std::string seed() {
  std::string slide(kAcGiSlideIdentification);
  slide.resize(17, '\0');
  slide += "\x56\x02";
  putWord(slide, 100);
  putWord(slide, 50);
  slide.resize(kAcGiSlideHeaderSize, '\0');
  for (int w : {0xFF01, 10, 10, 90, 40, 0xFE05, 0xFD00, 3, 0x7FFF, 0xFD00, 5, 5, 0xFD00, 9, 40,
                0xFD00, 0, 0x8000, 0xFC00})
    putWord(slide, w);
  std::string library("AutoCAD Slide Library 1.0\r\n\x1a", 28);
  library.resize(32, '\0');
  for (std::uint32_t offset : {104u, std::uint32_t(104 + slide.size())}) {
    std::string entry = offset == 104 ? "a" : "b";
    entry.resize(32, '\0');
    for (int i = 0; i < 4; ++i) entry += static_cast<char>(offset >> (8 * i));
    library += entry;
  }
  library.resize(104, '\0');
  return library + slide + slide;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    writeFuzzSeed(folder, "two.slb", seed());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);  // reads past the end are caught
  const std::string_view library(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::vector<AcGiSlideLibraryEntry> directory = acgiReadSlideDirectory(library);
  bool allWhole = true;
  for (const AcGiSlideLibraryEntry& entry : directory)
    allWhole = allWhole && entry.inside(size) &&
               acgiCheckSlide(std::span(bytes.data() + entry.offset, entry.end - entry.offset)) ==
                   AcGiSlideRead::kRead;
  std::vector<vexo::SlideEntry> listed;
  CString why;
  if (vexo::ReadSlideDirectory(library, L"fuzz.slb", listed, why)) {
    if (!allWhole || listed.size() != directory.size() || !why.IsEmpty()) __builtin_trap();
  } else if (!listed.empty() || why.IsEmpty() ||
             (allWhole && !directory.empty() && why != L"the directory is cut short")) {
    __builtin_trap();
  }
  for (const AcGiSlideLibraryEntry& entry : directory) {
    if (!entry.inside(size)) continue;
    // Each slide on its own copy, so that a read past its end is caught too.
    const std::vector<std::uint8_t> slide(bytes.begin() + entry.offset,
                                          bytes.begin() + entry.end);
    for (AcGiSlideFillMarker marker :
         {AcGiSlideFillMarker::kTopBit, AcGiSlideFillMarker::kFrom32767})
      pxaRenderSlideBitmap(slide, 32, marker);
  }
  return 0;
}
