#include "host/gi/shx_shape.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "host/ge/point3d.h"
#include "host/gi/tessellate.h"

namespace {

constexpr int kMaxDepth = 10;                 // subshapes within subshapes
constexpr std::size_t kMaxStack = 4;          // positions pushed at once
constexpr std::size_t kMaxSteps = 1u << 16;   // commands run for one character
constexpr std::size_t kMaxPoints = 1u << 18;  // points drawn for one character
constexpr double kArcDeviation = 2e-3;        // of the radius
constexpr double kOctant = std::numbers::pi / 4;

// Vector bytes: the high nibble is a length, the low nibble one of 16 directions around a square.
constexpr double kDirections[16][2] = {
    {1, 0},  {1, 0.5},   {1, 1},   {0.5, 1},   {0, 1},  {-0.5, 1}, {-1, 1}, {-1, 0.5},
    {-1, 0}, {-1, -0.5}, {-1, -1}, {-0.5, -1}, {0, -1}, {0.5, -1}, {1, -1}, {1, -0.5},
};

enum Code : std::uint8_t {
  kEnd = 0,
  kPenDown,
  kPenUp,
  kDivide,
  kMultiply,
  kPush,
  kPop,
  kSubshape,
  kDisplacement,
  kDisplacements,
  kOctantArc,
  kFractionalArc,
  kBulgeArc,
  kBulgeArcs,
  kVerticalOnly,
};

// The shape bytes of one shape, read one at a time.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool atEnd() const { return at_ >= size_; }
  bool take(std::uint8_t& byte) {
    if (atEnd()) return false;
    byte = data_[at_++];
    return true;
  }
  bool take(int& value) {  // signed
    std::uint8_t byte = 0;
    if (!take(byte)) return false;
    value = static_cast<std::int8_t>(byte);
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Direction, first octant and octant count of an arc's octant byte (a count of 0 is all eight).
struct Octants {
  double direction;
  int first;
  int count;
  explicit Octants(int spec) {
    direction = spec < 0 ? -1 : 1;
    const int magnitude = std::abs(spec);
    first = (magnitude >> 4) & 7;
    count = magnitude & 7;
    if (count == 0) count = 8;
  }
};

// Shape units of a subshape in those of the character: an extended big font scales its primitives.
struct Frame {
  double unitX = 1, unitY = 1;
  AcGeVector2d map(double dx, double dy) const { return {dx * unitX, dy * unitY}; }
};

class Runner {
 public:
  Runner(const AcGiShxFont& font, bool vertical, AcGiShxGlyph& glyph)
      : font_(font), vertical_(vertical), glyph_(glyph) {}

  Acad::ErrorStatus run(std::uint16_t number) {
    glyph_ = AcGiShxGlyph();
    stroke_.assign(1, position_);
    Acad::ErrorStatus es = shape(number, 0, 1.0, Frame());
    if (es != Acad::eOk) {
      glyph_ = AcGiShxGlyph();
      return es;
    }
    finishStroke();
    glyph_.advance = position_ - AcGePoint2d();
    return Acad::eOk;
  }

 private:
  Acad::ErrorStatus shape(std::uint16_t number, int depth, double scale, const Frame& frame) {
    if (depth > kMaxDepth) return Acad::eSelfReference;
    std::size_t size = 0;
    const std::uint8_t* data = font_.shapeBytes(number, size);
    if (!data)
      return depth == 0 ? Acad::eKeyNotFound : Acad::eOk;  // a missing subshape draws nothing
    Bytes in(data, size);
    bool skipNext = false;
    std::uint8_t code = 0;
    while (in.take(code) && code != kEnd) {
      if (++steps_ > kMaxSteps) return Acad::eInvalidInput;
      const bool apply = !skipNext;
      skipNext = false;
      if (code == kVerticalOnly) {
        skipNext = apply && !vertical_;
        continue;
      }
      if (Acad::ErrorStatus es = command(code, in, apply, depth, scale, frame); es != Acad::eOk)
        return es;
    }
    return Acad::eOk;
  }

  // Runs one command with its operands; a command that is not applied only reads them.
  Acad::ErrorStatus command(std::uint8_t code, Bytes& in, bool apply, int depth, double& scale,
                            const Frame& frame) {
    int a = 0, b = 0, c = 0;
    std::uint8_t u = 0;
    switch (code) {
      case kPenDown:
        if (apply && !penDown_) {
          penDown_ = true;
          stroke_.assign(1, position_);
        }
        return Acad::eOk;
      case kPenUp:
        if (apply) {
          finishStroke();
          penDown_ = false;
        }
        return Acad::eOk;
      case kDivide:
        if (!in.take(u)) return Acad::eInvalidInput;
        if (apply && u == 0) return Acad::eInvalidInput;
        if (apply) scale /= u;
        return Acad::eOk;
      case kMultiply:
        if (!in.take(u)) return Acad::eInvalidInput;
        if (apply) scale *= u;
        return Acad::eOk;
      case kPush:
        if (!apply) return Acad::eOk;
        if (stack_.size() == kMaxStack) return Acad::eInvalidInput;
        stack_.push_back(position_);
        return Acad::eOk;
      case kPop:
        if (!apply) return Acad::eOk;
        if (stack_.empty()) return Acad::eInvalidInput;
        jumpTo(stack_.back());
        stack_.pop_back();
        return Acad::eOk;
      case kSubshape: return subshape(in, apply, depth, scale, frame);
      case kDisplacement:
        if (!in.take(a) || !in.take(b)) return Acad::eInvalidInput;
        return apply ? moveBy(frame.map(a * scale, b * scale)) : Acad::eOk;
      case kDisplacements:
        for (;;) {
          if (!in.take(a) || !in.take(b)) return Acad::eInvalidInput;
          if (a == 0 && b == 0) return Acad::eOk;
          if (!apply) continue;
          if (Acad::ErrorStatus es = moveBy(frame.map(a * scale, b * scale)); es != Acad::eOk)
            return es;
        }
      case kOctantArc: {
        if (!in.take(u) || !in.take(a)) return Acad::eInvalidInput;
        const Octants octants(a);
        return apply ? arc(u * scale, octants.first * kOctant,
                           octants.direction * octants.count * kOctant, frame)
                     : Acad::eOk;
      }
      case kFractionalArc: return fractionalArc(in, apply, scale, frame);
      case kBulgeArc:
        if (!in.take(a) || !in.take(b) || !in.take(c)) return Acad::eInvalidInput;
        return apply ? bulgeArc(a * scale, b * scale, c, frame) : Acad::eOk;
      case kBulgeArcs:
        for (;;) {
          if (!in.take(a) || !in.take(b)) return Acad::eInvalidInput;
          if (a == 0 && b == 0) return Acad::eOk;
          if (!in.take(c)) return Acad::eInvalidInput;
          if (!apply) continue;
          if (Acad::ErrorStatus es = bulgeArc(a * scale, b * scale, c, frame); es != Acad::eOk)
            return es;
        }
      default: {
        if (code < 16) return Acad::eOk;  // codes without a meaning here take no operands
        const double length = (code >> 4) * scale;
        const double* direction = kDirections[code & 0x0F];
        return apply ? moveBy(frame.map(length * direction[0], length * direction[1])) : Acad::eOk;
      }
    }
  }

  // Shapes files name a subshape in one byte, the other kinds in two (high byte first). An
  // extended big font's primitive (0, number, x, y, width, height) is drawn at (x, y) in a cell
  // of that size, and the pen comes back where it was.
  Acad::ErrorStatus subshape(Bytes& in, bool apply, int depth, double scale, const Frame& frame) {
    std::uint8_t high = 0, low = 0;
    if (!in.take(high)) return Acad::eInvalidInput;
    if (font_.kind() == AcGiShxFont::kShapes)
      return apply ? shape(high, depth + 1, scale, frame) : Acad::eOk;
    if (font_.kind() == AcGiShxFont::kBigFont && high == 0) {
      std::uint8_t numberHigh = 0, x = 0, y = 0, width = 0, height = 0;
      if (!in.take(numberHigh) || !in.take(low) || !in.take(x) || !in.take(y) || !in.take(width) ||
          !in.take(height))
        return Acad::eInvalidInput;
      if (!apply) return Acad::eOk;
      return primitive(static_cast<std::uint16_t>(numberHigh << 8 | low), depth, frame.map(x, y),
                       Frame{frame.unitX * width / cellOf(font_.cellWidth()),
                             frame.unitY * height / cellOf(font_.cellHeight())});
    }
    if (!in.take(low)) return Acad::eInvalidInput;
    return apply ? shape(static_cast<std::uint16_t>(high << 8 | low), depth + 1, scale, frame)
                 : Acad::eOk;
  }

  static double cellOf(int units) { return units > 0 ? units : 1.0; }

  Acad::ErrorStatus primitive(std::uint16_t number, int depth, const AcGeVector2d& at,
                              const Frame& frame) {
    const AcGePoint2d home = position_;
    const bool wasDown = penDown_;
    finishStroke();
    position_ = home + at;
    penDown_ = true;
    stroke_.assign(1, position_);
    Acad::ErrorStatus es = shape(number, depth + 1, 1.0, frame);
    finishStroke();
    position_ = home;
    penDown_ = wasDown;
    if (penDown_) stroke_.assign(1, position_);
    return es;
  }

  // Start and end offsets are in 256ths of an octant from the first octant's start and from the
  // last octant's start (0: the arc runs to the end of its last octant); the radius is two bytes.
  Acad::ErrorStatus fractionalArc(Bytes& in, bool apply, double scale, const Frame& frame) {
    std::uint8_t startOffset = 0, endOffset = 0, radiusHigh = 0, radiusLow = 0;
    int spec = 0;
    if (!in.take(startOffset) || !in.take(endOffset) || !in.take(radiusHigh) ||
        !in.take(radiusLow) || !in.take(spec))
      return Acad::eInvalidInput;
    if (!apply) return Acad::eOk;
    const Octants octants(spec);
    const double start = (octants.first + octants.direction * startOffset / 256.0) * kOctant;
    const double endOctant =
        octants.first + octants.direction * (endOffset == 0 ? octants.count : octants.count - 1);
    const double end = (endOctant + octants.direction * endOffset / 256.0) * kOctant;
    return arc((radiusHigh * 256.0 + radiusLow) * scale, start, end - start, frame);
  }

  // The arc through the pen's position at angle start on a circle of that radius.
  Acad::ErrorStatus arc(double radius, double start, double sweep, const Frame& frame) {
    if (radius <= 0 || sweep == 0) return Acad::eOk;
    const AcGeVector3d startVector(radius * std::cos(start), radius * std::sin(start), 0);
    std::vector<AcGePoint3d> points;
    acgiAppendArcPoints(AcGePoint3d() - startVector, AcGeVector3d::kZAxis, startVector, sweep,
                        radius * kArcDeviation, points);
    return follow(points, frame);
  }

  // A bulge of 127 is a half circle, positive counter-clockwise.
  Acad::ErrorStatus bulgeArc(double dx, double dy, int bulge, const Frame& frame) {
    std::vector<AcGePoint3d> points{AcGePoint3d()};
    const AcGePoint3d end(dx, dy, 0);
    acgiAppendBulgePoints(AcGePoint3d(), end, bulge / 127.0, AcGeVector3d::kZAxis,
                          end.asVector().length() * kArcDeviation, points);
    return follow(points, frame);
  }

  // Moves the pen along points given from where it stands.
  Acad::ErrorStatus follow(const std::vector<AcGePoint3d>& points, const Frame& frame) {
    const AcGePoint2d from = position_;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const AcGePoint2d next = from + frame.map(points[i].x, points[i].y);
      if (Acad::ErrorStatus es = moveBy(next - position_); es != Acad::eOk) return es;
    }
    return Acad::eOk;
  }

  Acad::ErrorStatus moveBy(const AcGeVector2d& delta) {
    position_ += delta;
    if (!penDown_) return Acad::eOk;
    if (++points_ > kMaxPoints) return Acad::eInvalidInput;
    stroke_.push_back(position_);
    return Acad::eOk;
  }

  void jumpTo(const AcGePoint2d& point) {
    finishStroke();
    position_ = point;
    if (penDown_) stroke_.assign(1, position_);
  }

  // A stroke that moved the pen becomes a polyline.
  void finishStroke() {
    if (penDown_ && stroke_.size() >= 2) glyph_.strokes.push_back(std::move(stroke_));
    stroke_.clear();
  }

  const AcGiShxFont& font_;
  const bool vertical_;
  AcGiShxGlyph& glyph_;
  AcGePoint2d position_;
  bool penDown_ = true;
  std::vector<AcGePoint2d> stroke_;
  std::vector<AcGePoint2d> stack_;
  std::size_t steps_ = 0;
  std::size_t points_ = 0;
};

}  // namespace

Acad::ErrorStatus acgiShxGlyph(const AcGiShxFont& font, std::uint16_t number, bool vertical,
                               AcGiShxGlyph& glyph) {
  return Runner(font, vertical, glyph).run(number);
}
