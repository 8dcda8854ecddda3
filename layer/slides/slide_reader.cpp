/*
 * Turns the host's slide records into lines, fill vertices, fill markers and colours for a
 * SlideSink. readSlide wraps the caller's sink in a SignedPoints that lives for that one read and
 * carries the last point from record to record. The checks hand nothing to a sink, so they can run
 * before anything is drawn.
 */
#include "layer/slides/slide_reader.h"

namespace layer {
namespace {

int signedWord(std::uint16_t word) { return static_cast<std::int16_t>(word); }

SlidePoint offset(SlidePoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// The host's records as points: the last point followed, the fill's end markers told apart.
class SignedPoints : public AcGiSlideRecordSink {
 public:
  explicit SignedPoints(SlideSink& sink) : sink_(sink) {}
  void vector(std::uint16_t fromX, std::uint16_t fromY, std::uint16_t toX,
              std::uint16_t toY) override {
    const SlidePoint from{fromX, signedWord(fromY)};
    sink_.line(from, {signedWord(toX), signedWord(toY)});
    last_ = from;
  }
  void offsetVector(int fromDx, int fromDy, int toDx, int toDy) override {
    // Both ends count from the last point before this record, so last_ moves only after the line.
    const SlidePoint from = offset(last_, fromDx, fromDy);
    sink_.line(from, offset(last_, toDx, toDy));
    last_ = from;
  }
  void commonEndpoint(int dx, int dy) override {
    const SlidePoint to = offset(last_, dx, dy);
    sink_.line(last_, to);
    // Here the far end becomes the last point, so these records chain; the other two vector kinds
    // keep their start.
    last_ = to;
  }
  void solidFill(std::uint16_t x, std::uint16_t y) override {
    const int signedY = signedWord(y);
    // 0xFFFF reads as -1 and is a marker, whose x is dropped.
    if (signedY < 0 || signedY == 32767)
      sink_.fillMarker();
    else
      sink_.fillVertex({signedWord(x), signedY});
  }
  void colour(int index) override { sink_.colour(index); }
  bool carryOn(std::size_t consumed) override { return sink_.carryOn(consumed); }

 private:
  SlideSink& sink_;
  SlidePoint last_;
};

}  // namespace

SlideRead slideHeader(std::span<const std::uint8_t> bytes) { return acgiSlideHeader(bytes); }

SlideRead readSlide(std::span<const std::uint8_t> bytes, SlideSink& sink) {
  SignedPoints points(sink);
  return acgiReadSlideRecords(bytes, points);
}

SlideRead checkSlide(std::span<const std::uint8_t> bytes) { return acgiCheckSlide(bytes); }

}  // namespace layer
