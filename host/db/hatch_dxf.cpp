// DXF filing of hatches: the groups of the HATCH entity.
#include <cmath>
#include <string>
#include <vector>

#include "host/db/dxfgroups.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/hatch.h"
#include "host/db/hatch_edges.h"
#include "host/db/hatch_patterns.h"

namespace {

// A group of the hatch, kept so the groups can be read in their order.
struct Group {
  // Zero until groupOf sets it. Of the four values below, the one that fits the kind of the code
  // is filled and the others keep their defaults.
  int code = 0;
  double real = 0;
  long integer = 0;
  AcGePoint3d point;
  std::wstring text;
};

// Walks the collected groups forward, one position and no way back. Order matters because codes
// repeat with other meanings: 72 is an edge type in an edge loop but a flag in a polyline loop,
// and 10 is an elevation point, a vertex, a centre or a seed. The position tells them apart, so a
// caller must take the groups in the order they are filed.
class GroupCursor {
 public:
  explicit GroupCursor(std::vector<Group> groups) : groups_(std::move(groups)) {}
  bool done() const { return at_ >= groups_.size(); }
  const Group& peek() const { return groups_[at_]; }
  void skip() { ++at_; }
  size_t left() const { return groups_.size() - at_; }
  // The next group when it has that code.
  const Group* take(int code) {
    // A mismatch leaves the position alone, so an optional group that is absent costs nothing and
    // the next take still finds its own. The pointer stays good while the cursor lives, since the
    // vector is not changed after construction.
    if (done() || groups_[at_].code != code) return nullptr;
    return &groups_[at_++];
  }
  double real(int code, double fallback = 0) {
    const Group* g = take(code);
    return g ? g->real : fallback;
  }
  long integer(int code, long fallback = 0) {
    const Group* g = take(code);
    return g ? g->integer : fallback;
  }
  AcGePoint2d point(int code) {
    const Group* g = take(code);
    return g ? AcGePoint2d(g->point.x, g->point.y) : AcGePoint2d();
  }
  // A count, no larger than the groups left (a damaged count reads no further than the data).
  size_t count(int code) {
    // A missing group and a negative count both give 0. With 12 groups left after the count, a
    // filed count of 1000000 becomes 12, which also bounds the memory callers reserve from it.
    const long n = integer(code);
    return n < 0 ? 0 : std::min(static_cast<size_t>(n), left());
  }

 private:
  std::vector<Group> groups_;
  size_t at_ = 0;
};

// Copies one resbuf into a Group. The kind of the code chooses the union member to read; reading
// another one would give garbage. The text is copied, so the Group does not lean on the string of
// the resbuf, and a null string becomes an empty one.
Group groupOf(const resbuf& rb) {
  Group g;
  g.code = rb.restype;
  switch (acutResbufValueKind(rb.restype)) {
    case ResbufValueKind::Real: g.real = rb.resval.rreal; break;
    case ResbufValueKind::Short: g.integer = rb.resval.rint; break;
    case ResbufValueKind::Long: g.integer = rb.resval.rlong; break;
    case ResbufValueKind::Point: g.point = acdbDxfPoint(rb); break;
    case ResbufValueKind::String: g.text = rb.resval.rstring ? rb.resval.rstring : L""; break;
    default: break;
  }
  return g;
}

// Packs the colour with red in the high byte: red 255, green 128, blue 0 gives 0xFF8000, or
// 16744448. colorOf takes it apart again and ignores bits above the lowest 24.
std::uint32_t rgbOf(const GradientColor& c) { return (c.red << 16) | (c.green << 8) | c.blue; }
GradientColor colorOf(long rgb) {
  return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
          static_cast<std::uint8_t>((rgb >> 8) & 0xFF), static_cast<std::uint8_t>(rgb & 0xFF)};
}

// Files one edge, its type first because readEdge picks the following groups by it. The order of
// the groups within a case is the order readEdge takes them in, so the two functions have to
// change together.
void writeEdge(AcDbDxfFiler* filer, const HatchEdgeData& d) {
  filer->writeInt16(72, static_cast<Adesk::Int16>(d.type));
  switch (d.type) {
    case AcDbHatch::kLine:
      filer->writePoint2d(10, d.start);
      filer->writePoint2d(11, d.end);
      break;
    case AcDbHatch::kCirArc: {
      // Angles from the x axis: counter-clockwise, or for a clockwise arc measured clockwise.
      const double ref = std::atan2(d.refVec.y, d.refVec.x);
      // There is no group for refVec, so its direction is folded into both angles and readEdge can
      // leave refVec on the x axis. With refVec at 30 degrees and angles 0 to 90, a
      // counter-clockwise arc sums to 30 and 120, a clockwise one to -30 and 60.
      const double s = d.clockwise ? -1 : 1;
      filer->writePoint2d(10, d.center);
      filer->writeDouble(40, d.radius);
      filer->writeDouble(50, acdbDxfDegrees(s * ref + d.startAngle));
      filer->writeDouble(51, acdbDxfDegrees(s * ref + d.endAngle));
      filer->writeInt16(73, d.clockwise ? 0 : 1);
      break;
    }
    case AcDbHatch::kEllArc: {
      filer->writePoint2d(10, d.center);
      // The end of the major axis is filed relative to the centre: centre (5, 5), axis (1, 0) and
      // radius 3 give (3, 0). Its length carries the major radius, so the minor one needs just a
      // ratio, filed as 0 when there is no major radius to divide by.
      filer->writePoint2d(11, AcGePoint2d::kOrigin + d.majorAxis * d.majorRadius);
      filer->writeDouble(40, d.majorRadius > 0 ? d.minorRadius / d.majorRadius : 0);
      filer->writeDouble(50, acdbDxfDegrees(d.startAngle));
      filer->writeDouble(51, acdbDxfDegrees(d.endAngle));
      // The cross product of the axes is positive when the minor axis lies counter-clockwise of
      // the major one. This sign is what is filed of the minor axis; readEdge rebuilds it as a
      // perpendicular from the flag.
      const double turn = d.majorAxis.x * d.minorAxis.y - d.majorAxis.y * d.minorAxis.x;
      filer->writeInt16(73, turn >= 0 ? 1 : 0);
      break;
    }
    default:
      filer->writeInt32(94, d.degree);
      filer->writeInt16(73, d.rational ? 1 : 0);
      filer->writeInt16(74, d.periodic ? 1 : 0);
      // Both counts come before the lists, knots first, and a weight follows its own control point
      // rather than forming a list of its own.
      filer->writeInt32(95, static_cast<Adesk::Int32>(d.knots.size()));
      filer->writeInt32(96, static_cast<Adesk::Int32>(d.controlPoints.size()));
      for (double k : d.knots) filer->writeDouble(40, k);
      for (size_t i = 0; i < d.controlPoints.size(); ++i) {
        filer->writePoint2d(10, d.controlPoints[i]);
        if (d.rational && i < d.weights.size()) filer->writeDouble(42, d.weights[i]);
      }
      break;
  }
}

// Reads the groups of one edge, starting at its type. Groups that are absent give the fallbacks of
// the cursor, so the result may not describe a usable curve; hatchEdgeFromData decides that.
HatchEdgeData readEdge(GroupCursor& in) {
  HatchEdgeData d;
  d.type = static_cast<int>(in.integer(72));
  switch (d.type) {
    case AcDbHatch::kLine:
      d.start = in.point(10);
      d.end = in.point(11);
      break;
    case AcDbHatch::kCirArc:
      d.center = in.point(10);
      d.radius = in.real(40);
      d.startAngle = acdbDxfRadians(in.real(50));
      d.endAngle = acdbDxfRadians(in.real(51));
      d.clockwise = in.integer(73, 1) == 0;
      // Keeps the sweep positive when the arc passes angle zero: 350 to 10 degrees becomes 350 to
      // 370, a sweep of 20 instead of -340.
      if (d.endAngle < d.startAngle) d.endAngle += 2 * M_PI;
      break;
    case AcDbHatch::kEllArc: {
      d.center = in.point(10);
      const AcGeVector2d major = in.point(11) - AcGePoint2d::kOrigin;
      const double ratio = in.real(40);
      d.startAngle = acdbDxfRadians(in.real(50));
      d.endAngle = acdbDxfRadians(in.real(51));
      const bool ccw = in.integer(73, 1) != 0;
      d.majorRadius = major.length();
      d.minorRadius = d.majorRadius * ratio;
      // An axis of (3, 4) with ratio 0.5 gives radii 5 and 2.5 and the unit axis (0.6, 0.8);
      // counter-clockwise, the minor axis is then (-0.8, 0.6). A zero axis falls back to the x
      // direction, which avoids dividing by zero.
      d.majorAxis = d.majorRadius > 0 ? major / d.majorRadius : AcGeVector2d(1, 0);
      d.minorAxis = ccw ? AcGeVector2d(-d.majorAxis.y, d.majorAxis.x)
                        : AcGeVector2d(d.majorAxis.y, -d.majorAxis.x);
      if (d.endAngle < d.startAngle) d.endAngle += 2 * M_PI;
      break;
    }
    case AcDbHatch::kSpline: {
      d.degree = static_cast<int>(in.integer(94, 3));
      d.rational = in.integer(73) != 0;
      d.periodic = in.integer(74) != 0;
      // Declarators of one declaration are evaluated from left to right, so 95 is taken before 96.
      // As two arguments of one call their order would be open.
      const size_t knots = in.count(95), points = in.count(96);
      for (size_t k = 0; k < knots; ++k) d.knots.push_back(in.real(40));
      for (size_t k = 0; k < points; ++k) {
        d.controlPoints.push_back(in.point(10));
        // Weights are optional per point. If fewer arrive than there are points, hatchEdgeFromData
        // builds the spline without weights.
        if (const Group* w = in.take(42)) d.weights.push_back(w->real);
      }
      // Fit data, when present, is not kept: the control points define the edge.
      for (size_t k = in.count(97); k > 0; --k) in.take(11);
      in.take(12);
      in.take(13);
      break;
    }
    default: break;
  }
  return d;
}

}  // namespace

// Writes the entity groups, then the hatch marker and the hatch groups in a fixed order. The
// status of the filer is looked at once at the end, so the writes in between are not checked one
// by one.
Acad::ErrorStatus AcDbHatch::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbHatch");
  // Only z carries information here: dxfInFields takes the elevation from it and ignores x and y.
  filer->writePoint3d(10, AcGePoint3d(0, 0, plane_.elevation));
  filer->writeVector3d(210, plane_.normal);
  filer->writeString(2, patternName_.c_str());
  const bool solid =
      patternType_ == kPreDefined && patternLines().empty() && objectType_ == kHatchObject;
  // The conditional applies to the whole "or", so a gradient is flagged as a solid fill too.
  filer->writeInt16(70, solid || objectType_ == kGradientObject ? 1 : 0);
  filer->writeInt16(71, associative_ ? 1 : 0);
  filer->writeInt32(91, static_cast<Adesk::Int32>(loops_.size()));
  for (const Loop& loop : loops_) {
    filer->writeInt32(92, loop.type);
    if (loop.isPolyline()) {
      // Both flags are constant: a bulge follows every vertex, even a zero one, and the loop
      // counts as closed. The reader steps over them.
      filer->writeInt16(72, 1);
      filer->writeInt16(73, 1);
      filer->writeInt32(93, static_cast<Adesk::Int32>(loop.polyline.points.size()));
      for (size_t i = 0; i < loop.polyline.points.size(); ++i) {
        filer->writePoint2d(10, loop.polyline.points[i]);
        filer->writeDouble(42, loop.polyline.bulges[i]);
      }
    } else {
      filer->writeInt32(93, static_cast<Adesk::Int32>(loop.edges.size()));
      for (size_t i = 0; i < loop.edges.size(); ++i)
        writeEdge(filer, hatchEdgeData(*loop.edges[i], loop.edgeTypes[i]));
    }
    filer->writeInt32(97, loop.ids.length());
    for (int i = 0; i < loop.ids.length(); ++i) filer->writeObjectId(330, loop.ids[i]);
  }
  filer->writeInt16(75, static_cast<Adesk::Int16>(style_));
  filer->writeInt16(76, static_cast<Adesk::Int16>(patternType_));
  if (!solid) {
    filer->writeDouble(52, acdbDxfDegrees(patternAngle_));
    // One group serves two fields, and the pattern type filed just before tells which of them it
    // holds.
    filer->writeDouble(41, patternType_ == kUserDefined ? patternSpace_ : patternScale_);
    filer->writeInt16(77, patternDouble_ ? 1 : 0);
    const int count = numPatternDefinitions();
    filer->writeInt16(78, static_cast<Adesk::Int16>(count));
    for (int i = 0; i < count; ++i) {
      // The definitions give the offset in the axes of the line itself, while the file wants
      // drawing axes. An offset of (0, 0.125) on a line at 90 degrees is filed as (-0.125, 0);
      // dxfInFields turns it back by the same angle.
      double angle, bx, by, ox, oy;
      AcGeDoubleArray dashes;
      getPatternDefinitionAt(i, angle, bx, by, ox, oy, dashes);
      // The offset between lines in drawing axes.
      const AcGeVector2d offset = AcGeVector2d(ox, oy).rotateBy(angle);
      filer->writeDouble(53, acdbDxfDegrees(angle));
      filer->writeDouble(43, bx);
      filer->writeDouble(44, by);
      filer->writeDouble(45, offset.x);
      filer->writeDouble(46, offset.y);
      filer->writeInt16(79, static_cast<Adesk::Int16>(dashes.length()));
      for (int k = 0; k < dashes.length(); ++k) filer->writeDouble(49, dashes[k]);
    }
  }
  filer->writeInt32(98, static_cast<Adesk::Int32>(seeds_.size()));
  for (const AcGePoint2d& seed : seeds_) filer->writePoint2d(10, seed);
  if (objectType_ == kGradientObject) {
    filer->writeInt32(450, 1);
    filer->writeInt32(451, 0);
    filer->writeInt32(452, gradient_.oneColor ? 1 : 0);
    filer->writeInt32(453, 2);
    // Filed without conversion to degrees, unlike the pattern angle in group 52; the reader takes
    // it unconverted as well.
    filer->writeDouble(460, gradient_.angle);
    filer->writeDouble(461, gradientShift_);
    filer->writeDouble(462, shadeTint_);
    // A 463 stands before each colour. dxfInFields relies on this one and the next to tell the two
    // 421 groups apart, so the order of these four groups matters.
    filer->writeDouble(463, 0);
    filer->writeInt32(421, static_cast<Adesk::Int32>(rgbOf(gradient_.color1)));
    filer->writeDouble(463, 1);
    filer->writeInt32(421, static_cast<Adesk::Int32>(rgbOf(gradient_.color2)));
    filer->writeString(470, gradient_.name.c_str());
  }
  return filer->filerStatus();
}

// Works in two passes: first the hatch's own groups are collected, then a cursor interprets them.
// Lists such as loops and seeds are replaced, whereas a plain field whose group is absent keeps
// the value it had.
Acad::ErrorStatus AcDbHatch::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  std::vector<Group> groups;
  bool own = false;  // past the hatch's subclass marker
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype == AcDb::kDxfSubclass) {
      // The null test must come first, as a wstring cannot be built from a null pointer. A later
      // marker with another name ends the hatch's part, and groups outside it go to the entity.
      own = group.resval.rstring && std::wstring(group.resval.rstring) == L"AcDbHatch";
      return Acad::eOk;
    }
    if (own)
      groups.push_back(groupOf(group));
    else
      dxfInEntityGroup(filer, group);
    return Acad::eOk;
  });
  // A failed read returns before the loops, seeds and pattern of the hatch are touched.
  if (es != Acad::eOk) return es;
  GroupCursor in(std::move(groups));
  std::vector<HatchPatternLine> lines;
  loops_.clear();
  seeds_.clear();
  lines_.reset();
  linesPending_ = false;
  // Every case has to move the cursor, or this loop would not end. The counted cases do so by
  // taking their count, whose code was just peeked at.
  while (!in.done()) {
    const Group& g = in.peek();
    switch (g.code) {
      case 10:
        // Vertices and seeds use code 10 too, but the cases for 91 and 98 consume those. A 10 that
        // arrives here is taken as the elevation point.
        plane_.elevation = g.point.z;
        in.skip();
        break;
      case 210:
        plane_.normal = AcGeVector3d(g.point.x, g.point.y, g.point.z).normal();
        in.skip();
        break;
      case 2:
        patternName_ = g.text;
        in.skip();
        break;
      case 71:
        associative_ = g.integer != 0;
        in.skip();
        break;
      case 75:
        // The range is tested before the cast, so an unknown number becomes the normal style
        // instead of an enum value without a name.
        style_ = g.integer >= kNormal && g.integer <= kIgnore ? static_cast<HatchStyle>(g.integer)
                                                              : kNormal;
        in.skip();
        break;
      case 76:
        patternType_ = g.integer >= kUserDefined && g.integer <= kCustomDefined
                           ? static_cast<HatchPatternType>(g.integer)
                           : kPreDefined;
        in.skip();
        break;
      case 52:
        patternAngle_ = acdbDxfRadians(g.real);
        in.skip();
        break;
      case 41:
        // Both fields get the value, and the pattern type decides later which one counts. A value
        // of zero or less becomes 1, which also keeps the division by the scale below defined.
        patternScale_ = patternSpace_ = g.real > 0 ? g.real : 1;
        in.skip();
        break;
      case 77:
        patternDouble_ = g.integer != 0;
        in.skip();
        break;
      case 450:
        objectType_ = g.integer != 0 ? kGradientObject : kHatchObject;
        in.skip();
        break;
      case 452:
        gradient_.oneColor = g.integer != 0;
        in.skip();
        break;
      case 460:
        gradient_.angle = g.real;
        in.skip();
        break;
      case 461:
        gradientShift_ = static_cast<float>(g.real);
        in.skip();
        break;
      case 462:
        shadeTint_ = static_cast<float>(g.real);
        in.skip();
        break;
      case 421: {
        // Moving on first makes peek show the group after this colour. The reference g stays good,
        // since skip changes the position and not the vector.
        in.skip();
        // The first colour, then the second.
        GradientColor& c = in.done() || in.peek().code != 463 ? gradient_.color2 : gradient_.color1;
        // In the order 463, 421, 463, 421, 470 the first 421 is followed by a 463 and goes to
        // color1; the second is followed by 470 and goes to color2.
        c = colorOf(g.integer);
        break;
      }
      case 470:
        gradient_.name = g.text;
        in.skip();
        break;
      case 91: {
        // Room is made once from the counts (no larger than the groups left).
        const size_t loops = in.count(91);
        loops_.reserve(loops_.size() + loops);
        for (size_t n = loops; n > 0 && !in.done(); --n) {
          Loop loop;
          // The type is needed before anything else of the loop, because its polyline bit decides
          // which groups follow.
          loop.type = static_cast<Adesk::Int32>(in.integer(92));
          if (loop.isPolyline()) {
            in.take(72);
            in.take(73);
            const size_t vertices = in.count(93);
            loop.polyline.points.reserve(vertices);
            loop.polyline.bulges.reserve(vertices);
            for (size_t k = vertices; k > 0; --k) {
              const AcGePoint2d p =
                  in.point(10);  // groups are read in order: never two in one call
              loop.polyline.append(p, in.real(42));
            }
            loop.polyline.closed = true;
          } else {
            const size_t edges = in.count(93);
            loop.edges.reserve(edges);
            loop.edgeTypes.reserve(edges);
            for (size_t k = edges; k > 0; --k) {
              HatchEdgeData data = readEdge(in);
              // An edge that cannot be built is dropped and the rest of the loop is kept; the DWG
              // reader fails the object instead. The type is stored together with its edge, so
              // both lists keep the same length.
              if (std::unique_ptr<AcGeCurve2d> edge = hatchEdgeFromData(data)) {
                loop.edges.push_back(std::move(edge));
                loop.edgeTypes.push_back(data.type);
              }
            }
          }
          for (size_t k = in.count(97); k > 0; --k) in.take(330);
          loops_.push_back(std::move(loop));
        }
        break;
      }
      case 78: {
        const size_t families = in.count(78);
        lines.reserve(lines.size() + families);
        for (size_t n = families; n > 0 && !in.done(); --n) {
          HatchPatternLine line;
          line.angle = acdbDxfRadians(in.real(53));
          line.origin.x = in.real(43);
          line.origin.y = in.real(44);
          AcGeVector2d offset;
          offset.x = in.real(45);
          offset.y = in.real(46);
          // Uses the angle as filed, before the pattern angle is taken off below. Afterwards the
          // offset is in the line's own axes and needs scaling but no further turning.
          line.offset = AcGeVector2d(offset).rotateBy(-line.angle);
          const size_t dashes = in.count(79);
          line.dashes.reserve(dashes);
          for (size_t k = dashes; k > 0; --k) line.dashes.push_back(in.real(49));
          lines.push_back(std::move(line));
        }
        break;
      }
      case 98: {
        for (size_t n = in.count(98); n > 0; --n) seeds_.push_back(in.point(10));
        break;
      }
      default: in.skip(); break;
    }
  }
  // The lines in the file are drawn ones: back to scale 1 and angle 0.
  const double scale = patternType_ == kUserDefined ? 1.0 : patternScale_;
  patternLines_.reset();
  // For a user-defined pattern the filed lines are discarded; its angle, spacing and double flag
  // were read from their own groups.
  if (patternType_ != kUserDefined) {
    for (HatchPatternLine& line : lines) {
      line.angle -= patternAngle_;
      line.origin =
          AcGePoint2d::kOrigin +
          AcGeVector2d(line.origin - AcGePoint2d::kOrigin).rotateBy(-patternAngle_) / scale;
      line.offset = line.offset / scale;
      for (double& dash : line.dashes) dash /= scale;
    }
    patternLines_ = acdbSharedPatternLines(std::move(lines));
  }
  // The file's boundary handles are not taken up: a hatch read here follows no boundary objects.
  associative_ = false;
  linesPending_ = true;
  return Acad::eOk;
}
