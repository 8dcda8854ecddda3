// Slide records as this module draws them: the host's slide reader with its coordinates taken as
// signed dots, the last point followed, and fills as markers and vertices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "host/gi/slide_records.h"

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

using SlideRead = AcGiSlideRead;

inline constexpr std::size_t kSlideHeaderSize = kAcGiSlideHeaderSize;
inline constexpr std::string_view kSlideIdentification = kAcGiSlideIdentification;

// Whether the bytes start with the header of a level-2 slide.
SlideRead slideHeader(std::span<const std::uint8_t> bytes);
// Reads the records up to the end record; kEndsEarly when the bytes end before it (in a record
// or between two), after the whole records before were handed over.
SlideRead readSlide(std::span<const std::uint8_t> bytes, SlideSink& sink);
// The header checked and the records read through to the end record, nothing handed over.
SlideRead checkSlide(std::span<const std::uint8_t> bytes);

}  // namespace layer
