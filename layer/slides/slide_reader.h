// The reader of slide files (new format, level 2): the 31-byte header, then records of vectors,
// solid fills and colour changes, handed to a sink in file order. Slide coordinates are dots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace layer {

struct SlidePoint {
  int x = 0;
  int y = 0;
};

class SlideSink {
 public:
  virtual ~SlideSink() = default;
  virtual void line(SlidePoint from, SlidePoint to) = 0;
  virtual void fillVertex(SlidePoint vertex) = 0;
  virtual void fillMarker() = 0;  // starts or ends a fill
  virtual void colour(int index) = 0;
  // Called before each record with the bytes consumed so far; false stops after that record.
  virtual bool carryOn(std::size_t consumed) {
    (void)consumed;
    return true;
  }
};

enum class SlideRead { kRead, kNotASlide, kWrongLevel, kEndsEarly };

inline constexpr std::size_t kSlideHeaderSize = 31;
// The identification text the format prescribes (compared without regard to case).
inline constexpr std::string_view kSlideIdentification = "AutoCAD Slide\r\n\x1a";

// Whether the bytes start with the header of a level-2 slide.
SlideRead slideHeader(std::span<const std::uint8_t> bytes);
// Reads the records up to the end record; kEndsEarly when the bytes end before it (in a record
// or between two), after the whole records before were handed over.
SlideRead readSlide(std::span<const std::uint8_t> bytes, SlideSink& sink);
// The header checked and the records read through to the end record, nothing handed over.
SlideRead checkSlide(std::span<const std::uint8_t> bytes);

}  // namespace layer
