/*
 * Turns arrowhead names into drawable entities placed at the end of a dimension or leader line. A
 * raw name is first brought to canonical form, which is the key into a fixed table pairing names
 * with shapes. Each shape is built at unit size around the origin, then moved, turned and scaled
 * by one placement matrix. The name must be canonical before the table is asked, because the
 * lookup compares exactly, including case.
 */
#include "host/db/dimension_arrows.h"

#include <cmath>
#include <cwctype>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/solid.h"

namespace {

enum class Shape {
  kClosedFilled,
  kClosedBlank,
  kClosed,
  kDot,
  kDotSmall,
  kDotBlank,
  kSmall,
  kArchTick,
  kOblique,
  kOpen,
  kOpen90,
  kOpen30,
  kOrigin,
  kBoxFilled,
  kBoxBlank,
  kNone
};

struct Standard {
  const wchar_t* name;
  Shape shape;
};

// Names stand here in canonical form, upper case with a leading underscore; the empty name is the
// closed filled arrowhead. A name written any other way would not be found.
constexpr Standard kStandards[] = {
    {L"", Shape::kClosedFilled},      {L"_CLOSEDBLANK", Shape::kClosedBlank},
    {L"_CLOSED", Shape::kClosed},     {L"_DOT", Shape::kDot},
    {L"_DOTSMALL", Shape::kDotSmall}, {L"_DOTBLANK", Shape::kDotBlank},
    {L"_SMALL", Shape::kSmall},       {L"_ARCHTICK", Shape::kArchTick},
    {L"_OBLIQUE", Shape::kOblique},   {L"_OPEN", Shape::kOpen},
    {L"_OPEN90", Shape::kOpen90},     {L"_OPEN30", Shape::kOpen30},
    {L"_ORIGIN", Shape::kOrigin},     {L"_BOXFILLED", Shape::kBoxFilled},
    {L"_BOXBLANK", Shape::kBoxBlank}, {L"_NONE", Shape::kNone},
};

// Returns a pointer into the static table, so it stays valid; null means the name is not a
// standard one.
const Standard* standardOf(const std::wstring& name) {
  for (const Standard& s : kStandards)
    if (name == s.name) return &s;
  return nullptr;
}

// A dot (a closed polyline of two half circles whose width fills it) of the given diameter.
std::unique_ptr<AcDbEntity> dot(double diameter) {
  // Bulge 1.0 makes each segment a half circle, so the centre line is a circle of radius diameter
  // / 4. A width of diameter / 2 reaches equally to both sides: for diameter 1 it covers radius 0
  // to 0.5, a full disc.
  auto pline = std::make_unique<AcDbPolyline>(2);
  pline->addVertexAt(0, AcGePoint2d(-diameter / 4, 0), 1.0);
  pline->addVertexAt(1, AcGePoint2d(diameter / 4, 0), 1.0);
  pline->setClosed(true);
  pline->setConstantWidth(diameter / 2);
  return pline;
}

std::unique_ptr<AcDbEntity> line(double x0, double y0, double x1, double y1) {
  return std::make_unique<AcDbLine>(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
}

std::unique_ptr<AcDbEntity> outline(std::initializer_list<AcGePoint2d> points, double width = 0) {
  auto pline = std::make_unique<AcDbPolyline>(static_cast<unsigned>(points.size()));
  unsigned at = 0;
  for (const AcGePoint2d& p : points) pline->addVertexAt(at++, p);
  pline->setClosed(points.size() > 2);
  if (width > 0) pline->setConstantWidth(width);
  return pline;
}

// Appends the shape at unit size: pointed heads have their tip at the origin and extend towards
// -X, while dots, boxes and ticks are centred on it.
void shapes(Shape shape, std::vector<std::unique_ptr<AcDbEntity>>& out) {
  const double h = 1.0 / 6;  // half the width of the closed arrowheads
  switch (shape) {
    case Shape::kClosedFilled:
      out.push_back(std::make_unique<AcDbSolid>(AcGePoint3d(0, 0, 0), AcGePoint3d(-1, h, 0),
                                                AcGePoint3d(-1, -h, 0)));
      break;
    // Adds the centre line, then falls through for the same triangle as the blank head.
    case Shape::kClosed: out.push_back(line(-1, 0, 0, 0)); [[fallthrough]];
    case Shape::kClosedBlank: out.push_back(outline({{0, 0}, {-1, h}, {-1, -h}})); break;
    case Shape::kDot: out.push_back(dot(1.0)); break;
    case Shape::kDotSmall: out.push_back(dot(0.25)); break;
    case Shape::kDotBlank:
      out.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(), AcGeVector3d::kZAxis, 0.5));
      break;
    case Shape::kSmall:
      out.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(), AcGeVector3d::kZAxis, 0.125));
      break;
    case Shape::kArchTick: out.push_back(outline({{-0.5, -0.5}, {0.5, 0.5}}, 0.15)); break;
    case Shape::kOblique: out.push_back(line(-0.5, -0.5, 0.5, 0.5)); break;
    case Shape::kOpen: out.push_back(outline({{-1, h}, {0, 0}, {-1, -h}})); break;
    case Shape::kOpen90: out.push_back(outline({{-0.5, 0.5}, {0, 0}, {-0.5, -0.5}})); break;
    case Shape::kOpen30: {
      // 15 degrees on each side of the X axis, so the arms meet at 30 degrees; t is about 0.268.
      double t = std::tan(M_PI / 12);
      out.push_back(outline({{-1, t}, {0, 0}, {-1, -t}}));
      break;
    }
    case Shape::kOrigin:
      out.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(), AcGeVector3d::kZAxis, 0.5));
      out.push_back(line(-1, 0, 0, 0));
      break;
    case Shape::kBoxFilled:
      // A solid takes its corners in zigzag order, the third opposite the first along an edge;
      // going round the box instead would draw a bow tie.
      out.push_back(
          std::make_unique<AcDbSolid>(AcGePoint3d(-0.5, -0.5, 0), AcGePoint3d(0.5, -0.5, 0),
                                      AcGePoint3d(-0.5, 0.5, 0), AcGePoint3d(0.5, 0.5, 0)));
      break;
    case Shape::kBoxBlank:
      out.push_back(outline({{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}));
      break;
    case Shape::kNone: break;
  }
}

}  // namespace

// Matches regardless of case and of a missing underscore: "dotsmall" becomes "_DOTSMALL". Null
// gives the empty name, and an unknown name comes back with its case unchanged.
std::wstring acdbArrowheadCanonicalName(const wchar_t* name) {
  std::wstring upper;
  for (const wchar_t* c = name; c && *c; ++c) upper += static_cast<wchar_t>(std::towupper(*c));
  if (upper == L"_CLOSEDFILLED" || upper == L"CLOSEDFILLED") return L"";
  if (standardOf(upper)) return upper;
  if (!upper.empty() && upper[0] != L'_' && standardOf(L"_" + upper)) return L"_" + upper;
  return name ? name : L"";
}

bool acdbIsStandardArrowhead(const std::wstring& canonicalName) {
  return standardOf(canonicalName) != nullptr;
}

// Maps the unit shape to the drawing, with x pointing towards the tip. x and normal should be unit
// vectors, since their length multiplies size. With tip (10,0,0), x (1,0,0) and size 2.5, the tail
// at (-1,0,0) lands on (7.5,0,0).
AcGeMatrix3d acdbArrowheadPlace(const AcGePoint3d& tip, const AcGeVector3d& x,
                                const AcGeVector3d& normal, double size) {
  AcGeVector3d y = normal.crossProduct(x);
  // The cross product vanishes when x is zero or parallel to normal, and then has no direction to
  // normalize.
  y = y.isZeroLength() ? AcGeVector3d::kYAxis : y.normal();
  return AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                     AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, tip, x * size,
                                     y * size, normal * size);
}

void acdbArrowheadEntities(const std::wstring& canonicalName, const AcGeMatrix3d& place,
                           std::vector<std::unique_ptr<AcDbEntity>>& out) {
  const Standard* standard = standardOf(canonicalName);
  if (!standard) return;
  // The caller's vector may already hold entities; only those appended from here on are
  // transformed. A name outside the table appends nothing.
  std::size_t first = out.size();
  shapes(standard->shape, out);
  for (std::size_t at = first; at < out.size(); ++at) out[at]->transformBy(place);
}
