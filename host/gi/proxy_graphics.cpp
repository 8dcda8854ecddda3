/*
 * Turns a display list into a binary stream of drawing commands and plays such a stream back
 * through a world draw. Writing goes from acgiProxyGraphics through Encoder, which tracks the
 * current colour and fill, to StreamWriter, which frames the bytes. Reading goes through
 * forEachCommand, which cuts the stream into commands and hands each to a callback with a
 * StreamReader confined to that command's data. Both sides share the Command numbers and the field
 * order, so a layout change on one side needs the same change on the other. The extents are
 * written first because acgiProxyGraphicsExtents looks at the first command alone.
 */
#include "host/gi/proxy_graphics.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "host/base/codepage.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/tessellate.h"
#include "host/gi/traits.h"
#include "host/gi/wide_outline.h"

namespace {

enum Command : std::int32_t {
  kExtents = 1,
  kCircle = 2,
  kArc = 4,
  kPolyline = 6,
  kPolygon = 7,
  kShell = 9,
  kXline = 12,
  kRay = 13,
  kColor = 14,
  kFill = 20,
  kTrueColor = 22,
  kUnicodeText = 36,
};

// Chords of arcs stray at most this far from them, as a fraction of the entity's size.
constexpr double kDeviationOfSize = 1e-3;

// Writes the stream: commands are gathered in a buffer, the header goes in front at the end.
class StreamWriter {
 public:
  // Starts a command with a size of 0 that end() fills in once the data is known. One start
  // position is remembered, so each begin needs its end before the next begin.
  void begin(Command type) {
    start_ = body_.size();
    put(std::int32_t{0});
    put(static_cast<std::int32_t>(type));
  }
  // Pads first and measures after, so the stored size covers the padding as well as the 8 header
  // bytes. A text of two UTF-16 units takes 8 + 72 + 24 + 6 = 110 bytes and is padded to 112.
  void end() {
    while (body_.size() % 4) body_.push_back(0);
    const auto size = static_cast<std::int32_t>(body_.size() - start_);
    std::memcpy(body_.data() + start_, &size, 4);
    ++count_;
  }
  void put(std::int32_t v) { append(&v, 4); }
  void put(double v) { append(&v, 8); }
  void put(const AcGePoint3d& p) {
    put(p.x);
    put(p.y);
    put(p.z);
  }
  void put(const AcGeVector3d& v) {
    put(v.x);
    put(v.y);
    put(v.z);
  }
  void put(const std::u16string& text) {
    append(text.data(), text.size() * 2);
    const char16_t end = 0;
    append(&end, 2);
  }
  // The header, then the commands.
  std::vector<unsigned char> take() {
    // The size counts the header's own 8 bytes: a single circle of 64 bytes gives size 72 and
    // count 1. The buffer is moved out at the end, so call this once, after the last end().
    const std::int32_t header[] = {static_cast<std::int32_t>(body_.size() + 8), count_};
    const auto* bytes = reinterpret_cast<const unsigned char*>(header);
    body_.insert(body_.begin(), bytes, bytes + sizeof header);
    return std::move(body_);
  }

 private:
  void append(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    body_.insert(body_.end(), p, p + size);
  }
  std::vector<unsigned char> body_;
  std::size_t start_ = 0;
  std::int32_t count_ = 0;
};

// Writes primitives as commands, emitting colour and fill only when they differ from what the
// reader already has. The tracked state must match what was written, so colour and fill changes
// have to go through traits().
class Encoder {
 public:
  explicit Encoder(double deviation) : deviation_(deviation) {}

  void extents(const AcGePoint3d& lo, const AcGePoint3d& hi) {
    out_.begin(kExtents);
    out_.put(lo);
    out_.put(hi);
    out_.end();
  }

  void primitive(const AcGiDisplayList& list, const AcGiPrimitive& p) {
    if (const AcGiTextPrimitive* text = list.textOf(p)) {
      traits(*p.traits);
      return this->text(*text);
    }
    acgiVisit([&](const auto& shape) { this->shape(*p.traits, shape); }, p.shape);
  }

  std::vector<unsigned char> take() { return out_.take(); }

 private:
  void traits(const AcGiCapturedTraits& t) {
    // The first call writes a colour in any case, since the reader starts with the entity's own
    // colour, which is not known here. Later calls write one only on a change: three primitives of
    // one colour in a row give one colour command.
    if (!colorSet_ || t.color != color_) {
      colorSet_ = true;
      color_ = t.color;
      if (color_.isByColor()) {
        out_.begin(kTrueColor);
        out_.put(static_cast<std::int32_t>(color_.color()));
      } else {
        out_.begin(kColor);
        out_.put(std::int32_t{color_.isByLayer()   ? 256
                              : color_.isByBlock() ? 0
                                                   : color_.colorIndex()});
      }
      out_.end();
    }
    // Fill needs no first-time flag: fill_ starts false and a reader starts with fill off. Every
    // fill type but kAcGiFillAlways counts as off.
    const bool fill = t.fillType == kAcGiFillAlways;
    if (fill != fill_) {
      fill_ = fill;
      out_.begin(kFill);
      out_.put(std::int32_t{fill ? 1 : 0});
      out_.end();
    }
  }

  void points(Command type, const std::vector<AcGePoint3d>& points) {
    if (points.empty()) return;
    out_.begin(type);
    out_.put(static_cast<std::int32_t>(points.size()));
    for (const AcGePoint3d& p : points) out_.put(p);
    out_.end();
  }

  void shape(const AcGiCapturedTraits& t, const AcGiPolylinePrimitive& s) {
    traits(t);
    points(kPolyline, s.points);
  }
  void shape(const AcGiCapturedTraits& t, const AcGiPolygonPrimitive& s) {
    traits(t);
    points(kPolygon, s.points);
  }
  void shape(const AcGiCapturedTraits& t, const AcGiPlinePrimitive& s) {
    traits(t);
    // front() and size() - 1 below both need at least one point.
    if (s.points.empty()) return;
    std::vector<AcGePoint3d> line{s.points.front()};
    // A closed line has a segment back to its first point, so 4 points give 4 segments when closed
    // and 3 when open; the modulo below turns index 4 into 0.
    const std::size_t segments = s.closed ? s.points.size() : s.points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
      const double bulge = i < s.bulges.size() ? s.bulges[i] : 0.0;
      acgiAppendBulgePoints(s.points[i], s.points[(i + 1) % s.points.size()], bulge, s.normal,
                            deviation_, line);
    }
    if (!s.isWide()) return points(kPolyline, line);
    // A wide line goes out as polygons, which are filled only while fill is on, so a copy of the
    // traits turns it on. The next primitive with another fill type has it turned off again by
    // traits().
    AcGiCapturedTraits filled = t;
    filled.fillType = kAcGiFillAlways;
    traits(filled);
    for (const std::vector<AcGePoint3d>& loop : acgiWideOutlines(s, deviation_))
      points(kPolygon, loop);
  }
  void shape(const AcGiCapturedTraits& t, const AcGiCirclePrimitive& s) {
    traits(t);
    out_.begin(kCircle);
    out_.put(s.center);
    out_.put(s.radius);
    out_.put(s.normal);
    out_.end();
  }
  void shape(const AcGiCapturedTraits& t, const AcGiArcPrimitive& s) {
    traits(t);
    out_.begin(kArc);
    out_.put(s.center);
    out_.put(s.radius);
    out_.put(s.normal);
    out_.put(s.startVector);
    out_.put(s.sweepAngle);
    out_.put(static_cast<std::int32_t>(s.arcType));
    out_.end();
  }
  void shape(const AcGiCapturedTraits& t, const AcGiShellPrimitive& s) {
    traits(t);
    shell(s.vertices, s.faceList);
  }
  void shape(const AcGiCapturedTraits& t, const AcGiMeshPrimitive& s) {
    traits(t);
    std::vector<std::int32_t> faces;
    for (std::uint32_t r = 0; r + 1 < s.rows; ++r)
      for (std::uint32_t c = 0; c + 1 < s.columns; ++c) {
        // Vertices lie row by row. With 3 columns the first cell becomes 4, 0, 1, 4, 3: the count,
        // then its corners in order round the cell.
        const auto at = static_cast<std::int32_t>(r * s.columns + c);
        const auto columns = static_cast<std::int32_t>(s.columns);
        faces.insert(faces.end(), {4, at, at + 1, at + columns + 1, at + columns});
      }
    shell(s.vertices, faces);
  }
  void shape(const AcGiCapturedTraits& t, const AcGiInfiniteLinePrimitive& s) {
    traits(t);
    out_.begin(s.bothWays ? kXline : kRay);
    out_.put(s.base);
    out_.put(s.base + s.direction);
    out_.end();
  }
  // Pictures have no command; instances and texts come expanded.
  void shape(const AcGiCapturedTraits&, const AcGiImagePrimitive&) {}
  void shape(const AcGiCapturedTraits&, const AcGiInstancePrimitive&) {}
  void shape(const AcGiCapturedTraits&, const AcGiSegmentsPrimitive&) {}
  void shape(const AcGiCapturedTraits&, const AcGiTextRef&) {}

  void shell(const std::vector<AcGePoint3d>& vertices, const std::vector<std::int32_t>& faces) {
    if (vertices.empty() || faces.empty()) return;
    out_.begin(kShell);
    out_.put(static_cast<std::int32_t>(vertices.size()));
    for (const AcGePoint3d& p : vertices) out_.put(p);
    out_.put(static_cast<std::int32_t>(faces.size()));
    for (std::int32_t f : faces) out_.put(f);
    // drawCommand leaves these three unread; the command's stored size carries the reader past
    // them.
    for (int data = 0; data < 3; ++data) out_.put(std::int32_t{0});
    out_.end();
  }

  void text(const AcGiTextPrimitive& s) {
    out_.begin(kUnicodeText);
    out_.put(s.position);
    out_.put(s.normal);
    out_.put(s.direction);
    out_.put(s.height);
    out_.put(s.widthFactor);
    out_.put(s.oblique);
    out_.put(wideToUtf16(s.text));
    out_.end();
  }

  StreamWriter out_;
  double deviation_;
  bool colorSet_ = false;
  AcCmEntityColor color_;
  bool fill_ = false;
};

// Reads a stream's commands, each within its own bytes.
class StreamReader {
 public:
  StreamReader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
  bool take(std::int32_t& v) { return copy(&v, 4); }
  bool take(double& v) { return copy(&v, 8); }
  bool take(AcGePoint3d& p) { return take(p.x) && take(p.y) && take(p.z); }
  bool take(AcGeVector3d& v) { return take(v.x) && take(v.y) && take(v.z); }
  // n items of a kind, checked against the bytes left before anything is allocated.
  template <class T>
  bool take(std::int32_t n, std::size_t each, std::vector<T>& out) {
    // Dividing the bytes left avoids a product that could overflow. With 50 bytes left and 24 per
    // point, 2 points pass and 3 fail. The caller gives each as the item's size in the stream, not
    // sizeof(T).
    if (n < 0 || static_cast<std::size_t>(n) > (size_ - at_) / each) return false;
    out.resize(static_cast<std::size_t>(n));
    for (T& item : out)
      if (!take(item)) return false;
    return true;
  }
  bool take(std::wstring& text) {
    std::u16string units;
    for (char16_t unit = 0;;) {
      if (!copy(&unit, 2)) return false;
      if (unit == 0) break;
      units += unit;
    }
    return utf16ToWide(units, text);
  }

 private:
  bool copy(void* to, std::size_t n) {
    // at_ never exceeds size_, so the subtraction cannot wrap.
    if (size_ - at_ < n) return false;
    std::memcpy(to, data_ + at_, n);
    at_ += n;
    return true;
  }
  const unsigned char* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Calls `command(type, reader)` for each command of the stream; false when the stream's frame or
// a command does not read.
template <class Command>
bool forEachCommand(const std::vector<unsigned char>& stream, Command command) {
  StreamReader head(stream.data(), stream.size());
  std::int32_t size = 0, count = 0;
  if (!head.take(size) || !head.take(count) || size < 8 ||
      static_cast<std::size_t>(size) > stream.size() || count < 0)
    return false;
  std::size_t at = 8;
  for (std::int32_t i = 0; i < count; ++i) {
    StreamReader frame(stream.data() + at, static_cast<std::size_t>(size) - at);
    std::int32_t length = 0, type = 0;
    // A length of at least 8 keeps the loop moving and the subtraction below from wrapping; the
    // upper check keeps at within size for the next round.
    if (!frame.take(length) || !frame.take(type) || length < 8 ||
        static_cast<std::size_t>(length) > static_cast<std::size_t>(size) - at)
      return false;
    StreamReader data(stream.data() + at + 8, static_cast<std::size_t>(length) - 8);
    if (!command(type, data)) return false;
    // Steps by the stored length whatever the callback read, so padding and unread data are
    // skipped.
    at += static_cast<std::size_t>(length);
  }
  return true;
}

// Reads the fields of a command before making its call, so a command that fails draws nothing
// itself, though earlier ones have already been drawn. Extents have no case and pass through the
// default like unknown types.
bool drawCommand(std::int32_t type, StreamReader& in, AcGiWorldDraw* draw) {
  AcGiWorldGeometry& g = draw->geometry();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  AcGePoint3d p, q;
  AcGeVector3d normal, start;
  double radius = 0, sweep = 0;
  std::int32_t n = 0;
  std::vector<AcGePoint3d> points;
  switch (type) {
    case kCircle:
      if (!in.take(p) || !in.take(radius) || !in.take(normal)) return false;
      g.circle(p, radius, normal);
      return true;
    case kArc: {
      std::int32_t arcType = 0;
      if (!in.take(p) || !in.take(radius) || !in.take(normal) || !in.take(start) ||
          !in.take(sweep) || !in.take(arcType))
        return false;
      g.circularArc(p, radius, normal, start, sweep,
                    arcType == 1   ? kAcGiArcSector
                    : arcType == 2 ? kAcGiArcChord
                                   : kAcGiArcSimple);
      return true;
    }
    case kPolyline:
    case kPolygon:
      if (!in.take(n) || !in.take(n, 24, points)) return false;
      if (type == kPolyline)
        g.polyline(static_cast<std::uint32_t>(points.size()), points.data());
      else
        g.polygon(static_cast<std::uint32_t>(points.size()), points.data());
      return true;
    case kShell: {
      std::vector<std::int32_t> faces;
      if (!in.take(n) || !in.take(n, 24, points) || !in.take(n) || !in.take(n, 4, faces))
        return false;
      // Indices outside the vertices would be read past them: such a shell is not drawn.
      for (std::size_t i = 0; i < faces.size();) {
        // Widened to 64 bits so that even the lowest int32 has a magnitude. A list 3, 0, 1, 2
        // needs three valid indices after the 3; a count of -3 starts a hole and is checked the
        // same way.
        const std::size_t count = static_cast<std::size_t>(std::llabs(faces[i++]));
        for (std::size_t k = 0; k < count; ++k, ++i)
          if (i >= faces.size() || faces[i] < 0 ||
              static_cast<std::size_t>(faces[i]) >= points.size())
            return false;
      }
      g.shell(static_cast<std::uint32_t>(points.size()), points.data(),
              static_cast<std::uint32_t>(faces.size()), faces.data());
      return true;
    }
    case kXline:
    case kRay:
      if (!in.take(p) || !in.take(q)) return false;
      if (type == kXline)
        g.xline(p, q);
      else
        g.ray(p, q);
      return true;
    case kColor:
      if (!in.take(n)) return false;
      traits.setColor(static_cast<std::uint16_t>(n));
      return true;
    case kTrueColor: {
      if (!in.take(n)) return false;
      AcCmEntityColor color;
      color.setColor(static_cast<std::uint32_t>(n));
      traits.setTrueColor(color);
      return true;
    }
    case kFill:
      if (!in.take(n)) return false;
      traits.setFillType(n ? kAcGiFillAlways : kAcGiFillNever);
      return true;
    case kUnicodeText: {
      AcGeVector3d direction;
      double height = 0, width = 0, oblique = 0;
      std::wstring text;
      if (!in.take(p) || !in.take(normal) || !in.take(direction) || !in.take(height) ||
          !in.take(width) || !in.take(oblique) || !in.take(text))
        return false;
      g.text(p, normal, direction, height, width, oblique, text.c_str());
      return true;
    }
    default: return true;  // a command of its own kind is passed over
  }
}

}  // namespace

std::vector<unsigned char> acgiProxyGraphics(const AcGiDisplayList& whole) {
  // Declared here because list may refer to it, so it must live until encoding ends.
  AcGiDisplayList storage;
  const AcGiDisplayList& list = acgiExpanded(whole, storage);
  AcGePoint3d lo, hi;
  const bool bounded = acgiDisplayListExtents(list, lo, hi);
  // The tolerance follows the box's diagonal: a flat box of 3 by 4 has diagonal 5 and gives 0.005.
  // Without extents, or with a box shrunk to one point, a fixed 0.01 is used.
  const double size = bounded ? lo.distanceTo(hi) : 0.0;
  Encoder encoder(size > 0 ? size * kDeviationOfSize : 0.01);
  if (bounded) encoder.extents(lo, hi);
  for (const AcGiPrimitive& primitive : list.primitives) encoder.primitive(list, primitive);
  return encoder.take();
}

bool acgiDrawProxyGraphics(const std::vector<unsigned char>& stream, AcGiWorldDraw* draw) {
  return forEachCommand(
      stream, [draw](std::int32_t type, StreamReader& in) { return drawCommand(type, in, draw); });
}

bool acgiProxyGraphicsExtents(const std::vector<unsigned char>& stream, AcGePoint3d& minPoint,
                              AcGePoint3d& maxPoint) {
  bool found = false, first = true;
  // The callback returns false after the first command to stop the walk, so the walk's own result
  // says nothing and found carries the answer. minPoint may have changed even when the function
  // returns false.
  forEachCommand(stream, [&](std::int32_t type, StreamReader& in) {
    if (!first) return false;
    first = false;
    found = type == kExtents && in.take(minPoint) && in.take(maxPoint);
    return false;
  });
  return found;
}
