/*
 * Walks the records of a slide held in memory and hands those it knows to a sink.
 * acgiReadSlideRecords first has acgiSlideHeader check the identification and level, then reads a
 * word whose high byte decides the kind of record and how many bytes follow. Records keeps the
 * position, and its has() must be asked before each read. acgiCheckSlide takes the same path with
 * a sink that discards everything, to learn only the outcome.
 */
#include "host/gi/slide_records.h"

#include <cctype>

namespace {

constexpr std::size_t kIdentificationField = 17;
constexpr std::size_t kLevelAt = 18;
constexpr std::size_t kDotsAt = 19;
constexpr std::size_t kHeaderRead = 23;  // up to the high dots; the rest of the header is skipped

// The identification text up to its first NUL, equal without regard to case.
bool identified(std::span<const std::uint8_t> bytes) {
  // Reads up to 17 bytes without looking at the size, so the caller must first have compared it
  // with kHeaderRead.
  std::size_t n = 0;
  while (n < kIdentificationField && bytes[n] != 0) ++n;
  if (n != kAcGiSlideIdentification.size()) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(bytes[i]) !=
        std::tolower(static_cast<unsigned char>(kAcGiSlideIdentification[i])))
      return false;
  return true;
}

class Records {
 public:
  explicit Records(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t at() const { return at_; }
  // The position starts behind the header, which may be past the end of a short file; testing that
  // first keeps the unsigned subtraction from wrapping.
  bool has(std::size_t n) const { return at_ <= bytes_.size() && bytes_.size() - at_ >= n; }
  std::uint16_t word() {
    const auto w = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
    at_ += 2;
    return w;
  }
  int signedByte() { return static_cast<std::int8_t>(bytes_[at_++]); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = kAcGiSlideHeaderSize;
};

class IgnoredRecords : public AcGiSlideRecordSink {
 public:
  void vector(std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t) override {}
  void offsetVector(int, int, int, int) override {}
  void commonEndpoint(int, int) override {}
  void solidFill(std::uint16_t, std::uint16_t) override {}
  void colour(int) override {}
};

}  // namespace

AcGiSlideRead acgiSlideHeader(std::span<const std::uint8_t> bytes, AcGiSlideDots* dots) {
  if (bytes.size() < kHeaderRead || !identified(bytes)) return AcGiSlideRead::kNotASlide;
  if (bytes[kLevelAt] != 2) return AcGiSlideRead::kWrongLevel;
  if (dots) {
    dots->x = static_cast<std::uint16_t>(bytes[kDotsAt] | (bytes[kDotsAt + 1] << 8));
    dots->y = static_cast<std::uint16_t>(bytes[kDotsAt + 2] | (bytes[kDotsAt + 3] << 8));
  }
  return AcGiSlideRead::kRead;
}

AcGiSlideRead acgiReadSlideRecords(std::span<const std::uint8_t> bytes, AcGiSlideRecordSink& sink) {
  if (const AcGiSlideRead header = acgiSlideHeader(bytes); header != AcGiSlideRead::kRead)
    return header;
  Records records(bytes);
  while (records.has(2)) {
    // Asked before the record is read but obeyed after it, so a complete record at hand still
    // reaches the sink. Stopping this way gives kRead, as an end record does.
    const bool carryOn = sink.carryOn(records.at() - kAcGiSlideHeaderSize);
    const std::uint16_t w = records.word();
    const int high = w >> 8;
    // Signed, for the records that keep an offset in the low byte: the word 0xFBFE gives high 0xFB
    // and low -2. The colour record takes the byte unsigned instead.
    const int low = static_cast<std::int8_t>(w & 0xFF);
    // Here the word is itself the first coordinate, so 0x0123 starts a vector at x 291. A high
    // byte from 0x80 to 0xFA matches no branch, and only its word is skipped.
    if (high <= 0x7F) {
      if (!records.has(6)) return AcGiSlideRead::kEndsEarly;
      // Declarators are evaluated left to right, while the order of call arguments is not fixed;
      // so at most one read is left inside each sink call.
      const std::uint16_t fromY = records.word(), toX = records.word(), toY = records.word();
      sink.vector(w, fromY, toX, toY);
    } else if (high == 0xFB) {
      if (!records.has(3)) return AcGiSlideRead::kEndsEarly;
      const int fromDy = records.signedByte(), toDx = records.signedByte();
      sink.offsetVector(low, fromDy, toDx, records.signedByte());
    } else if (high == 0xFC) {
      return AcGiSlideRead::kRead;
    } else if (high == 0xFD) {
      if (!records.has(4)) return AcGiSlideRead::kEndsEarly;
      const std::uint16_t x = records.word();
      sink.solidFill(x, records.word());
    } else if (high == 0xFE) {
      if (!records.has(1)) return AcGiSlideRead::kEndsEarly;
      sink.commonEndpoint(low, records.signedByte());
    } else if (high == 0xFF) {
      sink.colour(w & 0xFF);
    }
    if (!carryOn) return AcGiSlideRead::kRead;
  }
  return AcGiSlideRead::kEndsEarly;
}

AcGiSlideRead acgiCheckSlide(std::span<const std::uint8_t> bytes) {
  IgnoredRecords ignored;
  return acgiReadSlideRecords(bytes, ignored);
}

const wchar_t* acgiSlideReadReason(AcGiSlideRead read) {
  switch (read) {
    case AcGiSlideRead::kRead: return L"";
    case AcGiSlideRead::kNotASlide: return L"no slide header";
    case AcGiSlideRead::kWrongLevel: return L"a slide of a level this reader does not know";
    case AcGiSlideRead::kEndsEarly: return L"the slide ends before its end record";
  }
  return L"";
}
