/*
 * Runs shape bytes as a small program for a pen that keeps a position in shape units, a vector
 * scale and a stack of positions. Pen::run feeds command one code at a time, and operands are
 * taken from the same byte stream, so a code that ignores its operands must still read them. Every
 * change of position goes through moveTo, which converts it to drawing units and, with the pen
 * down, extends the current stroke.
 */
#include "text/tools/shape_fonts/stroke_interpreter.h"

#include <array>
#include <cstdint>

namespace text {
namespace {

// The sixteen directions of a vector byte, in half units, counter-clockwise from +x.
constexpr int kDirections[16][2] = {{2, 0},  {2, 1},  {2, 2},  {1, 2},   {0, 2},   {-1, 2},
                                    {-2, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-2, -2}, {-1, -2},
                                    {0, -2}, {1, -2}, {2, -2}, {2, -1}};
// A push beyond this depth is ignored.
constexpr int kPushLimit = 8;

class Pen {
 public:
  // An above of 0 makes the unit 0 instead of dividing by it, so the points all fall on the
  // insertion point. Height 10 over above 5 gives 2 drawing units per shape unit.
  Pen(std::string_view bytes, const ShxPlacement& placement)
      : bytes_(bytes),
        placement_(placement),
        unit_(placement.above != 0 ? placement.height / placement.above : 0) {
    current_ = AcGePoint3d(placement.x, placement.y, 0);
  }

  // Call once per Pen: the strokes are moved out. The final finishStroke keeps a stroke whose pen
  // was never lifted.
  std::vector<std::vector<AcGePoint3d>> run() {
    std::uint8_t code;
    while (next(code) && code != 0) command(code);
    finishStroke();
    return std::move(strokes_);
  }

 private:
  bool next(std::uint8_t& byte) {
    if (at_ >= bytes_.size()) return false;
    byte = static_cast<std::uint8_t>(bytes_[at_++]);
    return true;
  }
  bool nextSigned(int& value) {
    std::uint8_t byte;
    if (!next(byte)) return false;
    value = static_cast<std::int8_t>(byte);
    return true;
  }

  void command(std::uint8_t code) {
    int a = 0, b = 0;
    switch (code) {
      case 1:
        down_ = true;
        // Restarts the list at the current position; points gathered since an earlier pen down are
        // discarded.
        points_.assign(1, current_);
        break;
      case 2:
        finishStroke();
        down_ = false;
        break;
      case 3:
        if (nextSigned(a)) scale_ = static_cast<std::int8_t>(scale_ * a);
        break;
      case 4:
        // Integer division cuts toward 0: 3 / 2 gives 1, and 1 / 2 gives 0, after which vectors
        // have no length until an operand of 0 resets the scale to 1.
        if (nextSigned(a)) scale_ = a != 0 ? static_cast<std::int8_t>(scale_ / a) : 1;
        break;
      case 5:
        if (stack_.size() < kPushLimit) stack_.push_back({ux_, uy_});
        break;
      case 6:
        if (!stack_.empty()) {
          // Going back through moveTo means that a pop with the pen down draws a line to the saved
          // position.
          moveTo(stack_.back()[0], stack_.back()[1]);
          stack_.pop_back();
        }
        break;
      case 7: nextSigned(a); break;
      case 8:
        // Displacements of codes 8 and 9 ignore the scale, which acts on vector bytes alone.
        if (nextSigned(a) && nextSigned(b)) moveTo(ux_ + a, uy_ + b);
        break;
      case 9:
        while (nextSigned(a) && nextSigned(b) && (a != 0 || b != 0)) moveTo(ux_ + a, uy_ + b);
        break;
      case 10: nextSigned(a), nextSigned(b); break;
      case 14: skipCommand(); break;
      default: vector(code); break;  // 11 to 13 as vectors of length 0
    }
  }

  // The command after 14 serves vertical text: its operands are read and ignored.
  void skipCommand() {
    std::uint8_t code, x, y;
    if (!next(code)) return;
    switch (code) {
      case 3:
      case 4:
      case 7: next(x); break;
      case 8:
      case 10: next(x), next(y); break;
      case 9:
        while (next(x) && next(y) && (x != 0 || y != 0)) {}
        break;
      default: break;
    }
  }

  // The high four bits are the length, the low four the direction: 0x21 at scale 1 has length 2 in
  // direction 1, (2, 1) in half units, and so moves by (2, 1).
  void vector(std::uint8_t code) {
    const int length = code >= 15 ? code >> 4 : 0;
    const int* d = kDirections[code & 0x0F];
    moveTo(ux_ + length * scale_ * d[0] / 2.0, uy_ + length * scale_ * d[1] / 2.0);
  }

  void moveTo(double ux, double uy) {
    ux_ = ux;
    uy_ = uy;
    current_ = AcGePoint3d(placement_.x + ux_ * unit_ * placement_.widthFactor,
                           placement_.y + uy_ * unit_, 0);
    if (down_) points_.push_back(current_);
  }

  // A lone start point makes no stroke.
  void finishStroke() {
    if (down_ && points_.size() >= 2) strokes_.push_back(points_);
    points_.clear();
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  ShxPlacement placement_;
  double unit_;
  bool down_ = false;
  std::int8_t scale_ = 1;
  double ux_ = 0, uy_ = 0;
  AcGePoint3d current_;
  std::vector<AcGePoint3d> points_;
  std::vector<std::array<double, 2>> stack_;
  std::vector<std::vector<AcGePoint3d>> strokes_;
};

}  // namespace

std::vector<std::vector<AcGePoint3d>> interpretShapeBytes(std::string_view bytes,
                                                          const ShxPlacement& placement) {
  return Pen(bytes, placement).run();
}

}  // namespace text
