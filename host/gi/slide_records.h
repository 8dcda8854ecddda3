// The one reader of slide files (new format, level 2): the 31-byte header, then the records in
// file order, handed to a sink as they stand: absolute coordinates as raw 16-bit words, relative
// ones as signed bytes. What the words mean (signed or unsigned) and where the last point lies is
// the sink's to decide.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class AcGiSlideRecordSink {
 public:
  virtual ~AcGiSlideRecordSink() = default;
  // A vector between two absolute points.
  virtual void vector(std::uint16_t fromX, std::uint16_t fromY, std::uint16_t toX,
                      std::uint16_t toY) = 0;
  // A vector whose ends are offsets from the last point.
  virtual void offsetVector(int fromDx, int fromDy, int toDx, int toDy) = 0;
  // A vector from the last point to the last point plus the offset.
  virtual void commonEndpoint(int dx, int dy) = 0;
  // One record of a solid fill; a y word with its top bit set starts or ends the fill.
  virtual void solidFill(std::uint16_t x, std::uint16_t y) = 0;
  virtual void colour(int index) = 0;
  // Called before each record with the bytes of records consumed so far; false stops after
  // that record.
  virtual bool carryOn(std::size_t consumed) {
    (void)consumed;
    return true;
  }
};

enum class AcGiSlideRead { kRead, kNotASlide, kWrongLevel, kEndsEarly };

inline constexpr std::size_t kAcGiSlideHeaderSize = 31;
// The identification text the format prescribes (compared without regard to case).
inline constexpr std::string_view kAcGiSlideIdentification = "AutoCAD Slide\r\n\x1a";

// The slide's coordinate space: its high x and y dots.
struct AcGiSlideDots {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
};

// Whether the bytes start with the header of a level-2 slide; its dots in `dots` when they do.
AcGiSlideRead acgiSlideHeader(std::span<const std::uint8_t> bytes, AcGiSlideDots* dots = nullptr);
// Reads the records up to the end record; kEndsEarly when the bytes end before it (in a record
// or between two), after the whole records before were handed over. Nothing is read past the
// bytes.
AcGiSlideRead acgiReadSlideRecords(std::span<const std::uint8_t> bytes, AcGiSlideRecordSink& sink);
// The header checked and the records read through to the end record, nothing handed over: kRead
// only for a whole level-2 slide.
AcGiSlideRead acgiCheckSlide(std::span<const std::uint8_t> bytes);
// Why the bytes are not a whole slide, in words ("no slide header"); empty for kRead.
const wchar_t* acgiSlideReadReason(AcGiSlideRead read);
