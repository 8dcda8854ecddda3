// The kinds of dimension: their points, measurements and graphics.
#include <algorithm>
#include <cmath>

#include "host/db/dimension.h"
#include "host/db/dimension_graphics.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/listing.h"
#include "host/db/ocs.h"
#include "host/rx/rxclass.h"

// The kinds that can be drawn share the DXF name DIMENSION, so that name does not tell them apart;
// their subclass marker does. The angular base is registered without a DXF name and must stay the
// parent of the two angular kinds.
PXA_RX_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbDimension, 0, 0, 0, L"DIMENSION", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, 0, 0, 0, L"DIMENSION", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbRadialDimension, AcDbDimension, 0, 0, 0, L"DIMENSION", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbDiametricDimension, AcDbDimension, 0, 0, 0, L"DIMENSION", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbAngularDimensionBase, AcDbDimension, 0, 0, 0, nullptr, nullptr)
PXA_RX_DEFINE_MEMBERS(AcDb2LineAngularDimension, AcDbAngularDimensionBase, 0, 0, 0, L"DIMENSION",
                      nullptr)
PXA_RX_DEFINE_MEMBERS(AcDb3PointAngularDimension, AcDbAngularDimensionBase, 0, 0, 0, L"DIMENSION",
                      nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbOrdinateDimension, AcDbDimension, 0, 0, 0, L"DIMENSION", nullptr)

namespace {

// Used as a length in buildLinear, but relative to the lengths of the lines in
// AcDb2LineAngularDimension::arms.
constexpr double kTolerance = 1e-10;

// Brings an angle into the turn that starts at 0. fmod keeps the sign of its argument, so a
// negative remainder needs a full turn added: -90 degrees becomes 270.
double normalAngle(double angle) {
  angle = std::fmod(angle, 2 * M_PI);
  return angle < 0 ? angle + 2 * M_PI : angle;
}

// The angle of a direction in the plane of the normal.
double angleIn(const AcDbOcsFrame& frame, const AcGeVector3d& v) {
  // Any component of v along the normal drops out, as only the two axes of the plane are used.
  return std::atan2(v.dotProduct(frame.y), v.dotProduct(frame.x));
}

// Extension lines, dimension line, arrowheads and text of a linear dimension whose dimension
// line runs along `along` through `linePoint`.
void buildLinear(AcDbDimensionGraphics& g, const AcGePoint3d& p1, const AcGePoint3d& p2,
                 const AcGePoint3d& linePoint, const AcGeVector3d& along) {
  const AcDbDimValues& v = g.values();
  // The callers must pass a direction that is not zero; the aligned kind puts in an axis when its
  // points coincide.
  const AcGeVector3d u = along.normal();
  // a1 and a2 are the feet of p1 and p2 on the dimension line. With p1 (0, 0), p2 (4, 3), a line
  // point (2, 5) and u along X they are (0, 5) and (4, 5).
  const AcGePoint3d a1 = linePoint + u * (p1 - linePoint).dotProduct(u);
  const AcGePoint3d a2 = linePoint + u * (p2 - linePoint).dotProduct(u);
  const AcGeVector3d up = g.leftOf(u);
  // Starts DIMEXO away from the measured point and ends DIMEXE past the dimension line. With 0.625
  // and 1.25, a point at height 0 and the line at height 5, it runs from 0.625 to 6.25.
  auto extension = [&](const AcGePoint3d& from, const AcGePoint3d& to, AcDbDimVar suppress) {
    if (v.flag(suppress)) return;
    AcGeVector3d e = to - from;
    // A measured point on the dimension line itself gives no direction, so the extension line
    // stands square to the dimension line.
    if (e.length() < kTolerance) e = up;
    e = e.normal();
    g.extensionLine(from + e * g.size(AcDbDimVar::dimexo), to + e * g.size(AcDbDimVar::dimexe));
  };
  extension(p1, a1, AcDbDimVar::dimse1);
  extension(p2, a2, AcDbDimVar::dimse2);

  const double length = a1.distanceTo(a2);
  // When both feet coincide the division would fail, so the given direction stands in and the
  // arrowheads still have one.
  const AcGeVector3d dir = length > kTolerance ? (a2 - a1) / length : u;
  const bool ticks = g.size(AcDbDimVar::dimtsz) > 0;
  const double arrow = g.size(AcDbDimVar::dimasz);
  // Two arrowheads need twice their size: with DIMASZ 2.5 the feet must be at least 5 apart. Ticks
  // take no room along the line.
  const bool fits = ticks || length >= 2 * arrow;
  // The extension past the feet applies to ticks only; arrowheads end exactly on the extension
  // lines.
  const double overshoot = ticks ? g.size(AcDbDimVar::dimdle) : 0;

  const AcGeVector3d textDir =
      v.flag(AcDbDimVar::dimtih) ? AcDbOcsFrame(g.normal()).x : g.readable(dir);
  const AcGePoint3d middle = a1 + (a2 - a1) * 0.5;
  const bool above = v.integer(AcDbDimVar::dimtad) != 0;
  // The position is the middle of the text, so lifting it clear of the line takes the gap plus
  // half its height: 0.625 + 1.25 = 1.875 for a text 2.5 high.
  const AcGePoint3d text = g.textPositionOr(
      above ? middle + g.leftOf(textDir) * (g.size(AcDbDimVar::dimgap) + g.textHeight() / 2)
            : middle);
  // A text on the line leaves a gap in it.
  const double gap = !above && !g.textPositionSet() && !g.text().empty()
                         ? g.textWidth() / 2 + g.size(AcDbDimVar::dimgap)
                         : 0;
  const AcGePoint3d start = a1 - dir * overshoot, end = a2 + dir * overshoot;
  // With a text 6 wide and DIMGAP 0.625 the gap is 3.625 to each side, so a line of 20 is drawn
  // from 0 to 6.375 and from 13.625 to 20. When the gap takes up the whole line, the next branch
  // decides instead.
  if (gap > 0 && gap < length / 2) {
    if (!v.flag(AcDbDimVar::dimsd1)) g.dimensionLine(start, middle - dir * gap);
    if (!v.flag(AcDbDimVar::dimsd2)) g.dimensionLine(middle + dir * gap, end);
  } else if (fits || v.flag(AcDbDimVar::dimtofl)) {
    // Drawn as two halves because DIMSD1 and DIMSD2 each suppress one of them.
    if (!v.flag(AcDbDimVar::dimsd1)) g.dimensionLine(start, middle);
    if (!v.flag(AcDbDimVar::dimsd2)) g.dimensionLine(middle, end);
  }
  // Inside, each arrowhead points away from the other foot and disappears together with its half
  // of the line.
  if (fits) {
    if (!v.flag(AcDbDimVar::dimsd1)) g.arrowhead(a1, -dir, 1);
    if (!v.flag(AcDbDimVar::dimsd2)) g.arrowhead(a2, dir, 2);
  } else {
    // No room between the extension lines: the arrowheads point in from outside.
    g.dimensionLine(a1 - dir * (2 * arrow), a1);
    g.dimensionLine(a2, a2 + dir * (2 * arrow));
    // The directions are the reverse of the fitting case, each tip still on its foot and the tail
    // outside.
    g.arrowhead(a1, dir, 1);
    g.arrowhead(a2, -dir, 2);
  }
  g.textAt(text, textDir);
}

// A zero angle is left out; dxfInKind then finds no such group and leaves the angle as it was.
void writeAngle(AcDbDxfFiler* filer, int code, double radians) {
  if (radians != 0) filer->writeDouble(code, acdbDxfDegrees(radians));
}

}  // namespace

// Rotated.

AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const wchar_t* dimText,
                                           AcDbObjectId dimStyle)
    : rotation_(rotation) {
  setXLine1Point(xLine1Point);
  setXLine2Point(xLine2Point);
  setDimLinePoint(dimLinePoint);
  setDimensionText(dimText);
  // A null id leaves the style the base class started with.
  if (!dimStyle.isNull()) setDimensionStyle(dimStyle);
}

// Each row gives a slot, a DXF code and the label of the point. The slot is the index pointRef
// takes, so measure and build depend on these numbers.
std::vector<AcDbDimPointField> AcDbRotatedDimension::pointFields() const {
  return {{0, 13, L"first extension line:"},
          {1, 14, L"second extension line:"},
          {2, 10, L"dimension line:"}};
}

bool AcDbRotatedDimension::measure(double& value) const {
  AcDbOcsFrame frame(normal());
  // The unit direction of the dimension line; build must use the same one, or the drawn length and
  // the value would differ.
  AcGeVector3d u = frame.x * std::cos(rotation_) + frame.y * std::sin(rotation_);
  // Only the part along the dimension line counts: points (0, 0) and (3, 4) measure 3 at rotation
  // 0 and 4 at 90 degrees. The order of the points does not matter.
  value = std::abs((pointRef(1) - pointRef(0)).dotProduct(u));
  return true;
}

void AcDbRotatedDimension::build(AcDbDimensionGraphics& g) const {
  AcDbOcsFrame frame(normal());
  buildLinear(g, pointRef(0), pointRef(1), pointRef(2),
              frame.x * std::cos(rotation_) + frame.y * std::sin(rotation_));
}

// The fields carry no codes in this format, so dwgInKind must read them in the same order.
void AcDbRotatedDimension::dwgOutKind(AcDbDwgFiler* filer) const {
  filer->writeDouble(rotation_);
  filer->writeDouble(oblique_);
}

void AcDbRotatedDimension::dwgInKind(AcDbDwgFiler* filer) {
  filer->readDouble(&rotation_);
  filer->readDouble(&oblique_);
}

void AcDbRotatedDimension::dxfOutKind(AcDbDxfFiler* filer) const {
  writeAngle(filer, 50, rotation_);
  writeAngle(filer, 52, oblique_);
  // This marker closes the kind's groups, after the angles; the marker from dxfKindMarker has
  // already gone out ahead of the points.
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbRotatedDimension");
}

// Returning false matters: dxfInFields then offers the group to the entity's reader.
bool AcDbRotatedDimension::dxfInKind(const resbuf& group) {
  if (group.restype == 50)
    rotation_ = acdbDxfRadians(group.resval.rreal);
  else if (group.restype == 52)
    oblique_ = acdbDxfRadians(group.resval.rreal);
  else
    return false;
  return true;
}

void AcDbRotatedDimension::listKind() const { acdbListAngle(L"rotation:", rotation_); }

void AcDbRotatedDimension::transformKind(const AcGeMatrix3d& xform) {
  AcDbOcsFrame frame(normal());
  // The angle cannot be transformed directly, so it is turned into a direction, transformed and
  // measured again. A pure move leaves a vector alone and so keeps the rotation.
  AcGeVector3d u = frame.x * std::cos(rotation_) + frame.y * std::sin(rotation_);
  u.transformBy(xform);
  // A transform that flattens the direction to nothing leaves no angle to measure, so the old one
  // is kept.
  if (!u.isZeroLength()) rotation_ = angleIn(frame, u);
}

// Aligned.

AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const wchar_t* dimText,
                                           AcDbObjectId dimStyle) {
  setXLine1Point(xLine1Point);
  setXLine2Point(xLine2Point);
  setDimLinePoint(dimLinePoint);
  setDimensionText(dimText);
  if (!dimStyle.isNull()) setDimensionStyle(dimStyle);
}

std::vector<AcDbDimPointField> AcDbAlignedDimension::pointFields() const {
  return {{0, 13, L"first extension line:"},
          {1, 14, L"second extension line:"},
          {2, 10, L"dimension line:"}};
}

bool AcDbAlignedDimension::measure(double& value) const {
  // The full distance in space: points (0, 0) and (3, 4) measure 5 whatever the place of the
  // dimension line.
  value = pointRef(0).distanceTo(pointRef(1));
  return true;
}

void AcDbAlignedDimension::build(AcDbDimensionGraphics& g) const {
  AcGeVector3d along = pointRef(1) - pointRef(0);
  // Takes out the part along the normal, so that the dimension line stays in the dimension's plane
  // even when the points differ in height.
  along -= normal() * along.dotProduct(normal());
  // Nothing is left when the points coincide or differ only along the normal; the X axis of the
  // plane then serves, as buildLinear needs a direction.
  buildLinear(g, pointRef(0), pointRef(1), pointRef(2),
              along.isZeroLength() ? AcDbOcsFrame(normal()).x : along);
}

void AcDbAlignedDimension::dwgOutKind(AcDbDwgFiler* filer) const { filer->writeDouble(oblique_); }
void AcDbAlignedDimension::dwgInKind(AcDbDwgFiler* filer) { filer->readDouble(&oblique_); }
void AcDbAlignedDimension::dxfOutKind(AcDbDxfFiler* filer) const {
  writeAngle(filer, 52, oblique_);
}

bool AcDbAlignedDimension::dxfInKind(const resbuf& group) {
  if (group.restype != 52) return false;
  oblique_ = acdbDxfRadians(group.resval.rreal);
  return true;
}

// Radial and diametric.

AcDbRadialDimension::AcDbRadialDimension(const AcGePoint3d& center, const AcGePoint3d& chordPoint,
                                         double leaderLength, const wchar_t* dimText,
                                         AcDbObjectId dimStyle)
    : leaderLength_(leaderLength) {
  setCenter(center);
  setChordPoint(chordPoint);
  setDimensionText(dimText);
  if (!dimStyle.isNull()) setDimensionStyle(dimStyle);
}

std::vector<AcDbDimPointField> AcDbRadialDimension::pointFields() const {
  return {{0, 10, L"center:"}, {1, 15, L"chord point:"}};
}

bool AcDbRadialDimension::measure(double& value) const {
  // Coinciding points are reported as no measurement, matching build, which draws nothing for
  // them.
  value = pointRef(0).distanceTo(pointRef(1));
  return value > 0;
}

std::wstring AcDbRadialDimension::formatValue(const AcDbDimValues& values,
                                              double measurement) const {
  // The prefix is added to the formatted number, so the base class's rounding and zero suppression
  // work on the bare value.
  return L"R" + AcDbDimension::formatValue(values, measurement);
}

// The line from the centre to the chord point (on to a text set outside the circle), the
// arrowhead on the circle, the text above the line and the centre mark.
namespace {

// With the text moved off the dimension line (DIMTMOVE 1), a leader from the line to the nearer
// end of the text.
void radialLeader(AcDbDimensionGraphics& g, const AcGePoint3d& center, const AcGePoint3d& chord,
                  const AcGePoint3d& text, const AcGeVector3d& textDir) {
  const AcGeVector3d along = chord - center;
  // The text's position along the line, as a fraction of the radius: centre (0, 0), chord (10, 0)
  // and text (15, 8) give 1.5 and the foot (15, 0). A text behind the centre gets the centre as
  // its foot. The chord point must differ from the centre, which build has checked.
  const double t = std::max(0.0, (text - center).dotProduct(along) / along.lengthSqrd());
  const AcGePoint3d foot = center + along * t;
  // A text this close still sits against the line and needs no leader.
  if (foot.distanceTo(text) <= g.textHeight() / 2 + g.size(AcDbDimVar::dimgap)) return;
  // Half the text plus the gap, so the leader stops short of the letters.
  const AcGeVector3d half = textDir * (g.textWidth() / 2 + g.size(AcDbDimVar::dimgap));
  const AcGePoint3d nearEnd =
      (text - half).distanceTo(foot) < (text + half).distanceTo(foot) ? text - half : text + half;
  g.dimensionLine(foot, nearEnd);
}

}  // namespace

void AcDbRadialDimension::build(AcDbDimensionGraphics& g) const {
  const AcGePoint3d center = pointRef(0), chord = pointRef(1);
  const double radius = center.distanceTo(chord);
  // Must come before the division below.
  if (radius <= 0) return;
  const AcGeVector3d dir = (chord - center) / radius;
  const AcGeVector3d textDir = g.readable(dir);
  const AcGePoint3d middle = center + dir * (radius / 2);
  const AcGePoint3d text = g.textPositionOr(
      middle + g.leftOf(textDir) * (g.size(AcDbDimVar::dimgap) + g.textHeight() / 2));
  g.dimensionLine(center, chord);
  // How far the text lies along the radius from the centre. At radius 10 and a text at 15, a
  // second line runs on from 10 to 15; a text inside the circle needs none.
  double beyond = (text - center).dotProduct(dir);
  if (g.textPositionSet() && beyond > radius) g.dimensionLine(chord, center + dir * beyond);
  if (g.textPositionSet() && g.values().integer(AcDbDimVar::dimtmove) == 1)
    radialLeader(g, center, chord, text, textDir);
  // The radial kind has one arrowhead and draws it as number 2, so with DIMSAH on it takes
  // DIMBLK2.
  g.arrowhead(chord, dir, 2);
  g.centerMark(center, radius);
  g.textAt(text, textDir);
}

void AcDbRadialDimension::dwgOutKind(AcDbDwgFiler* filer) const {
  filer->writeDouble(leaderLength_);
}
void AcDbRadialDimension::dwgInKind(AcDbDwgFiler* filer) { filer->readDouble(&leaderLength_); }
void AcDbRadialDimension::dxfOutKind(AcDbDxfFiler* filer) const {
  filer->writeDouble(40, leaderLength_);
}

bool AcDbRadialDimension::dxfInKind(const resbuf& group) {
  if (group.restype != 40) return false;
  leaderLength_ = group.resval.rreal;
  return true;
}

// A length has to follow the scale of the transform; rotation and translation leave it alone.
void AcDbRadialDimension::transformKind(const AcGeMatrix3d& xform) {
  leaderLength_ *= xform.scale();
}

AcDbDiametricDimension::AcDbDiametricDimension(const AcGePoint3d& chordPoint,
                                               const AcGePoint3d& farChordPoint,
                                               double leaderLength, const wchar_t* dimText,
                                               AcDbObjectId dimStyle)
    : leaderLength_(leaderLength) {
  setChordPoint(chordPoint);
  setFarChordPoint(farChordPoint);
  setDimensionText(dimText);
  if (!dimStyle.isNull()) setDimensionStyle(dimStyle);
}

// Code 10 is a point on the circle here, not the centre as in the radial kind, and it sits in slot
// 1.
std::vector<AcDbDimPointField> AcDbDiametricDimension::pointFields() const {
  return {{0, 15, L"chord point:"}, {1, 10, L"far chord point:"}};
}

bool AcDbDiametricDimension::measure(double& value) const {
  // The two points are opposite ends of a diameter, so their distance is the value itself and
  // needs no doubling.
  value = pointRef(0).distanceTo(pointRef(1));
  return value > 0;
}

std::wstring AcDbDiametricDimension::formatValue(const AcDbDimValues& values,
                                                 double measurement) const {
  return L"\u00D8" + AcDbDimension::formatValue(values, measurement);
}

void AcDbDiametricDimension::build(AcDbDimensionGraphics& g) const {
  const AcGePoint3d chord = pointRef(0), far = pointRef(1);
  const double diameter = chord.distanceTo(far);
  if (diameter <= 0) return;
  // Points from the far point to the chord point, so dir and -dir turn both arrowheads outwards
  // onto the circle.
  const AcGeVector3d dir = (chord - far) / diameter;
  const AcGeVector3d textDir = g.readable(dir);
  // No centre is stored; the midpoint serves as the centre for the mark and as the base of the
  // default text position.
  const AcGePoint3d middle = far + dir * (diameter / 2);
  g.dimensionLine(far, chord);
  g.arrowhead(chord, dir, 2);
  g.arrowhead(far, -dir, 1);
  g.centerMark(middle, diameter / 2);
  g.textAt(g.textPositionOr(middle +
                            g.leftOf(textDir) * (g.size(AcDbDimVar::dimgap) + g.textHeight() / 2)),
           textDir);
}

void AcDbDiametricDimension::dwgOutKind(AcDbDwgFiler* filer) const {
  filer->writeDouble(leaderLength_);
}
void AcDbDiametricDimension::dwgInKind(AcDbDwgFiler* filer) { filer->readDouble(&leaderLength_); }
void AcDbDiametricDimension::dxfOutKind(AcDbDxfFiler* filer) const {
  filer->writeDouble(40, leaderLength_);
}

bool AcDbDiametricDimension::dxfInKind(const resbuf& group) {
  if (group.restype != 40) return false;
  leaderLength_ = group.resval.rreal;
  return true;
}

// The two chord points are not touched here; only the stored length is scaled.
void AcDbDiametricDimension::transformKind(const AcGeMatrix3d& xform) {
  leaderLength_ *= xform.scale();
}

// Angular.

bool AcDbAngularDimensionBase::sweep(AcGePoint3d& center, double& start, double& end) const {
  AcGePoint3d first, second;
  // Without arms there are no angles, and both measure and build stop on this false.
  if (!arms(center, first, second)) return false;
  AcDbOcsFrame frame(normal());
  double a1 = normalAngle(angleIn(frame, first - center)),
         a2 = normalAngle(angleIn(frame, second - center));
  double at = normalAngle(angleIn(frame, arcPointOf() - center));
  // The arc runs counter-clockwise through the arc point.
  if (normalAngle(at - a1) <= normalAngle(a2 - a1)) {
    start = a1;
    end = a2;
  } else {
    start = a2;
    end = a1;
  }
  return true;
}

bool AcDbAngularDimensionBase::measure(double& value) const {
  AcGePoint3d center;
  double start = 0, end = 0;
  if (!sweep(center, start, end)) return false;
  // The end may be the smaller number when the arc passes angle 0: from 90 to 0 degrees gives -90,
  // which becomes 270. The value stays in radians.
  value = normalAngle(end - start);
  return true;
}

std::wstring AcDbAngularDimensionBase::formatValue(const AcDbDimValues& values,
                                                   double measurement) const {
  int decimals = values.integer(AcDbDimVar::dimadec);
  // A negative DIMADEC hands the choice of decimals to DIMDEC.
  if (decimals < 0) decimals = values.integer(AcDbDimVar::dimdec);
  // The value is turned into degrees here. A DIMAZIN of 2 becomes flag 8, which strips trailing
  // zeros, so 45.50 shows as 45.5; the round argument 0 means no rounding step.
  return acdbFormatDimNumber(measurement * 180 / M_PI, decimals,
                             values.integer(AcDbDimVar::dimazin) == 2 ? 8 : 0, 0,
                             static_cast<wchar_t>(values.integer(AcDbDimVar::dimdsep))) +
         L"\u00B0";
}

void AcDbAngularDimensionBase::build(AcDbDimensionGraphics& g) const {
  AcGePoint3d center, first, second;
  double start = 0, end = 0;
  // sweep keeps the arm points to itself, so arms is asked again for them. They come in the order
  // of the arms, which may be the reverse of start and end.
  if (!sweep(center, start, end) || !arms(center, first, second)) return;
  AcDbOcsFrame frame(normal());
  const double radius = center.distanceTo(arcPointOf());
  if (radius <= 0) return;
  // Extension lines from past each arm's point out to the arc.
  for (const AcGePoint3d& arm : {first, second}) {
    double reach = center.distanceTo(arm);
    // An arm that already reaches the arc needs no extension line. With DIMEXO 0.625 and DIMEXE
    // 1.25, an arm of 10 and a radius of 20 give a line from 10.625 to 21.25.
    if (reach <= 0 || radius <= reach + g.size(AcDbDimVar::dimexo)) continue;
    AcGeVector3d e = (arm - center) / reach;
    g.extensionLine(arm + e * g.size(AcDbDimVar::dimexo),
                    center + e * (radius + g.size(AcDbDimVar::dimexe)));
  }
  g.dimensionArc(center, radius, start, end);
  // The tangent follows the arc counter-clockwise, so it is negated at the start: both arrowheads
  // point out of the arc, towards the arms.
  g.arrowhead(frame.pointAt(center, radius, start), -frame.derivAt(1, start), 1);
  g.arrowhead(frame.pointAt(center, radius, end), frame.derivAt(1, end), 2);
  // Half the sweep is added to the start, since a plain average fails across angle 0: from 300 to
  // 60 degrees the sweep is 120 and the middle 360, where the average would be 180.
  const double middle = start + normalAngle(end - start) / 2;
  // Any DIMTAD other than 0 moves the text outwards from the arc, by the gap and half its height.
  const double out = g.values().integer(AcDbDimVar::dimtad) != 0
                         ? g.size(AcDbDimVar::dimgap) + g.textHeight() / 2
                         : 0;
  g.textAt(g.textPositionOr(frame.pointAt(center, radius + out, middle)),
           g.readable(frame.derivAt(1, middle)));
}

AcDb2LineAngularDimension::AcDb2LineAngularDimension(
    const AcGePoint3d& xLine1Start, const AcGePoint3d& xLine1End, const AcGePoint3d& xLine2Start,
    const AcGePoint3d& xLine2End, const AcGePoint3d& arcPoint, const wchar_t* dimText,
    AcDbObjectId dimStyle) {
  setXLine1Start(xLine1Start);
  setXLine1End(xLine1End);
  setXLine2Start(xLine2Start);
  setXLine2End(xLine2End);
  setArcPoint(arcPoint);
  setDimensionText(dimText);
  if (!dimStyle.isNull()) setDimensionStyle(dimStyle);
}

// The four line points fill slots 0 to 3 in pairs, start before end, as arms reads them; the arc
// point comes last with code 16.
std::vector<AcDbDimPointField> AcDb2LineAngularDimension::pointFields() const {
  return {{0, 13, L"first line start:"},
          {1, 14, L"first line end:"},
          {2, 15, L"second line start:"},
          {3, 10, L"second line end:"},
          {4, 16, L"arc point:"}};
}

// The arms are the halves of the two lines (from their crossing) between which the arc point lies.
bool AcDb2LineAngularDimension::arms(AcGePoint3d& center, AcGePoint3d& first,
                                     AcGePoint3d& second) const {
  AcDbOcsFrame frame(normal());
  // The crossing is sought in the plane of the normal, so lines at different heights can still
  // cross.
  auto flat = [&](const AcGePoint3d& p) {
    return AcGePoint2d(p.asVector().dotProduct(frame.x), p.asVector().dotProduct(frame.y));
  };
  const AcGePoint3d s1 = pointRef(0), e1 = pointRef(1), s2 = pointRef(2), e2 = pointRef(3);
  AcGePoint2d p = flat(s1), q = flat(s2);
  AcGeVector2d d1 = flat(e1) - p, d2 = flat(e2) - q;
  double cross = d1.x * d2.y - d1.y * d2.x;
  // Dividing the cross product by both lengths would give the sine of the angle, so this tests for
  // parallel lines whatever their length. A line of no length makes both sides zero and passes
  // that comparison, hence the separate tests.
  if (std::abs(cross) < kTolerance * d1.length() * d2.length() || d1.isZeroLength() ||
      d2.isZeroLength())
    return false;
  // The crossing as a fraction of the first line, which may lie beyond its ends. Lines (0, 0)-(2,
  // 0) and (5, -1)-(5, 1) give 10 / 4 = 2.5, the point (5, 0).
  double t = ((q.x - p.x) * d2.y - (q.y - p.y) * d2.x) / cross;
  center = s1 + (e1 - s1) * t;
  const AcGeVector3d u1 = (e1 - s1).normal(), u2 = (e2 - s2).normal();
  const AcGeVector3d toArc = arcPointOf() - center;
  auto within = [&](const AcGeVector3d& a, const AcGeVector3d& b) {
    // The two angles add up to the angle between a and b only when the direction lies between
    // them. For a at 0 and b at 90 degrees, 45 gives 45 + 45 - 90 = 0, while 120 gives 120 + 30 -
    // 90 = 60.
    return std::abs(toArc.angleTo(a) + toArc.angleTo(b) - a.angleTo(b)) < 1e-9;
  };
  auto armEnd = [&](const AcGePoint3d& s, const AcGePoint3d& e, const AcGeVector3d& dir) {
    // Takes whichever end of the line lies farther out on this side of the crossing. When both
    // ends lie on the other side the result is the centre itself.
    double reach = std::max({(s - center).dotProduct(dir), (e - center).dotProduct(dir), 0.0});
    return center + dir * reach;
  };
  // The crossing lines make four sectors, one for each pair of signs. An arc point exactly on a
  // line fits two of them, and the first one tried wins.
  for (double sign1 : {1.0, -1.0})
    for (double sign2 : {1.0, -1.0})
      if (within(u1 * sign1, u2 * sign2)) {
        first = armEnd(s1, e1, u1 * sign1);
        second = armEnd(s2, e2, u2 * sign2);
        // sweep takes the angle from the centre to this point, so a point on the centre would have
        // none; one unit along the arm keeps the direction.
        if (first.isEqualTo(center)) first = center + u1 * sign1;
        if (second.isEqualTo(center)) second = center + u2 * sign2;
        return true;
      }
  return false;
}

AcDb3PointAngularDimension::AcDb3PointAngularDimension(
    const AcGePoint3d& centerPoint, const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
    const AcGePoint3d& arcPoint, const wchar_t* dimText, AcDbObjectId dimStyle) {
  setCenterPoint(centerPoint);
  setXLine1Point(xLine1Point);
  setXLine2Point(xLine2Point);
  setArcPoint(arcPoint);
  setDimensionText(dimText);
  if (!dimStyle.isNull()) setDimensionStyle(dimStyle);
}

// The centre is slot 0 with code 15, while code 10 belongs to the arc point in slot 3.
std::vector<AcDbDimPointField> AcDb3PointAngularDimension::pointFields() const {
  return {{0, 15, L"center point:"},
          {1, 13, L"first extension line:"},
          {2, 14, L"second extension line:"},
          {3, 10, L"arc point:"}};
}

bool AcDb3PointAngularDimension::arms(AcGePoint3d& center, AcGePoint3d& first,
                                      AcGePoint3d& second) const {
  center = pointRef(0);
  first = pointRef(1);
  second = pointRef(2);
  // An extension point on the centre gives no direction for its arm, so no angle can be measured.
  return !first.isEqualTo(center) && !second.isEqualTo(center);
}

// Ordinate.

AcDbOrdinateDimension::AcDbOrdinateDimension(bool useXAxis, const AcGePoint3d& definingPoint,
                                             const AcGePoint3d& leaderEndPoint,
                                             const wchar_t* dimText, AcDbObjectId dimStyle)
    : xAxis_(useXAxis) {
  setDefiningPoint(definingPoint);
  setLeaderEndPoint(leaderEndPoint);
  setDimensionText(dimText);
  if (!dimStyle.isNull()) setDimensionStyle(dimStyle);
}

std::vector<AcDbDimPointField> AcDbOrdinateDimension::pointFields() const {
  return {{0, 10, L"origin:"}, {1, 13, L"feature location:"}, {2, 14, L"leader end:"}};
}

bool AcDbOrdinateDimension::measure(double& value) const {
  AcDbOcsFrame frame(normal());
  // An ordinate is a distance from the origin along one axis: origin (10, 10) and feature (35, 22)
  // give 25 for X and 12 for Y. The leader's end has no influence.
  value = std::abs((pointRef(1) - pointRef(0)).dotProduct(xAxis_ ? frame.x : frame.y));
  return true;
}

// A leader from the feature across the measured axis (with a jog when the leader end is off
// that line), and the text at its end along it.
void AcDbOrdinateDimension::build(AcDbDimensionGraphics& g) const {
  AcDbOcsFrame frame(normal());
  const AcGePoint3d feature = pointRef(1), end = pointRef(2);
  // The leader runs square to the measured axis, so an X ordinate has its leader along Y.
  const AcGeVector3d across = xAxis_ ? frame.y : frame.x;
  double run = (end - feature).dotProduct(across);
  // Points from the feature towards the leader's end, so that the offset and the text gap fall on
  // the right side; a run of 0 takes the positive axis.
  const AcGeVector3d dir = run < 0 ? -across : across;
  const AcGePoint3d start = feature + dir * g.size(AcDbDimVar::dimexo);
  // Where the leader would end without any sideways shift; if that is the end point, one line is
  // enough.
  const AcGePoint3d straight = feature + across * run;
  if (straight.isEqualTo(end)) {
    g.extensionLine(start, end);
  } else {
    // The sloping part and the last part are each one jog long, two arrowhead sizes but at most a
    // third of the run. With DIMASZ 2.5, a run of 30 puts the knees at 20 and 25; a run of 9 puts
    // them at 3 and 6.
    double jog = std::min(2 * g.size(AcDbDimVar::dimasz), std::abs(run) / 3);
    AcGePoint3d knee1 = feature + dir * (std::abs(run) - 2 * jog), knee2 = end - dir * jog;
    g.extensionLine(start, knee1);
    g.extensionLine(knee1, knee2);
    g.extensionLine(knee2, end);
  }
  // The position is the middle of the text, so half its width is added to keep its near edge one
  // gap beyond the leader.
  g.textAt(g.textPositionOr(end + dir * (g.size(AcDbDimVar::dimgap) + g.textWidth() / 2)), dir);
}

void AcDbOrdinateDimension::dwgOutKind(AcDbDwgFiler* filer) const { filer->writeBool(xAxis_); }
void AcDbOrdinateDimension::dwgInKind(AcDbDwgFiler* filer) { filer->readBool(&xAxis_); }
void AcDbOrdinateDimension::listKind() const { acdbListText(L"ordinate:", xAxis_ ? L"X" : L"Y"); }
