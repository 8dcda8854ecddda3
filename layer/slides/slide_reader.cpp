#include "layer/slides/slide_reader.h"

#include <cctype>
#include <string_view>

namespace layer {
namespace {

constexpr std::size_t kSlideIdentificationField = 17;
constexpr std::size_t kLevelAt = 18;
constexpr std::size_t kHeaderRead = 23;  // up to the high dots; the rest of the header is skipped

// The identification text up to its first NUL, equal without regard to case.
bool identified(std::span<const std::uint8_t> bytes) {
  std::size_t n = 0;
  while (n < kSlideIdentificationField && bytes[n] != 0) ++n;
  if (n != kSlideIdentification.size()) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(bytes[i]) != std::tolower(static_cast<unsigned char>(kSlideIdentification[i])))
      return false;
  return true;
}

class Records {
 public:
  explicit Records(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t at() const { return at_; }
  bool has(std::size_t n) const { return at_ <= bytes_.size() && bytes_.size() - at_ >= n; }
  std::uint16_t word() {
    const std::uint16_t w = std::uint16_t(bytes_[at_] | (bytes_[at_ + 1] << 8));
    at_ += 2;
    return w;
  }
  int signedWord() { return static_cast<std::int16_t>(word()); }
  int signedByte() { return static_cast<std::int8_t>(bytes_[at_++]); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = kSlideHeaderSize;
};

SlidePoint offset(SlidePoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

class IgnoringSink : public SlideSink {
 public:
  void line(SlidePoint, SlidePoint) override {}
  void fillVertex(SlidePoint) override {}
  void fillMarker() override {}
  void colour(int) override {}
};

}  // namespace

SlideRead slideHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderRead || !identified(bytes)) return SlideRead::kNotASlide;
  return bytes[kLevelAt] == 2 ? SlideRead::kRead : SlideRead::kWrongLevel;
}

SlideRead readSlide(std::span<const std::uint8_t> bytes, SlideSink& sink) {
  if (const SlideRead header = slideHeader(bytes); header != SlideRead::kRead) return header;
  Records records(bytes);
  SlidePoint last;
  while (records.has(2)) {
    const bool carryOn = sink.carryOn(records.at() - kSlideHeaderSize);
    const std::uint16_t w = records.word();
    const int high = w >> 8, low = w & 0xFF;
    if (high <= 0x7F) {
      if (!records.has(6)) return SlideRead::kEndsEarly;
      const SlidePoint from{w, records.signedWord()};
      const int toX = records.signedWord();
      const SlidePoint to{toX, records.signedWord()};
      sink.line(from, to);
      last = from;
    } else if (high == 0xFB) {
      if (!records.has(3)) return SlideRead::kEndsEarly;
      const int dy0 = records.signedByte(), dx1 = records.signedByte(), dy1 = records.signedByte();
      const SlidePoint from = offset(last, static_cast<std::int8_t>(low), dy0);
      sink.line(from, offset(last, dx1, dy1));
      last = from;
    } else if (high == 0xFC) {
      return SlideRead::kRead;
    } else if (high == 0xFD) {
      if (!records.has(4)) return SlideRead::kEndsEarly;
      const int x = records.signedWord(), y = records.signedWord();
      if (y < 0 || y == 32767)
        sink.fillMarker();
      else
        sink.fillVertex({x, y});
    } else if (high == 0xFE) {
      if (!records.has(1)) return SlideRead::kEndsEarly;
      const SlidePoint to = offset(last, static_cast<std::int8_t>(low), records.signedByte());
      sink.line(last, to);
      last = to;
    } else if (high == 0xFF) {
      sink.colour(low);
    }
    if (!carryOn) return SlideRead::kRead;
  }
  return SlideRead::kEndsEarly;
}

SlideRead checkSlide(std::span<const std::uint8_t> bytes) {
  IgnoringSink ignored;
  return readSlide(bytes, ignored);
}

}  // namespace layer
