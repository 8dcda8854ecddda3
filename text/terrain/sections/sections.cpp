/*
 * Samples a curve by distance and draws the ground along it as a vertical section. A sample
 * carries its station in z, while the matching entry of the grounds carries the height there, so
 * both arrays must have the same length and order. DrawSection takes the exaggerated range first,
 * since the frame, the profile and the height ticks are all placed from its base. Heights are
 * multiplied by the factor e for drawing and divided by it again for the labels.
 */
#include "text/terrain/sections/sections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/db/curve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/polyline3d.h"
#include "plandb/helpers/curve_sampling.h"
#include "text/common/append_entity.h"
#include "text/terrain/common/terrain_texts.h"

namespace text {
namespace {

constexpr double kTickLength = 3.5;  // text heights

void appendLine(const CString& layer, const AcGePoint3d& from, const AcGePoint3d& to) {
  auto* line = new AcDbLine(from, to);
  line->setDatabaseDefaults();
  line->setLayer(layer.GetString());
  appendOrDelete(line);
}

void appendLabel(const CString& layer, const AcGePoint3d& at, const CString& label, double t,
                 double rotation) {
  appendOrDelete(NewTerrainText(layer, at, label, t, rotation));
}

CString whole(double value) {
  CString text;
  text.Format(L"%.0f", value);
  return text;
}

}  // namespace

int SampleCurve(const AcDbCurve* curve, double step, double& length, AcGePoint3dArray& samples) {
  samples.setLogicalLength(0);
  double total = 0;
  // Written as a negated comparison so that a NaN step is refused along with 0 and negative ones;
  // the loop below would not advance with a step of 0.
  if (!curve || !(step > 0) || !M_GetCurveLength(curve, total)) return 0;
  // The bound is strict because the end is added separately: a length of 100 with step 10 gives 0
  // to 90 here and 100 once below.
  for (double d = 0; d < total; d += step) {
    double param = 0;
    AcGePoint3d point;
    if (curve->getParamAtDist(d, param) != Acad::eOk ||
        curve->getPointAtParam(param, point) != Acad::eOk)
      continue;
    samples.append(AcGePoint3d(point.x, point.y, d));
  }
  AcGePoint3d end;
  if (curve->getEndPoint(end) == Acad::eOk) samples.append(AcGePoint3d(end.x, end.y, total));
  if (samples.isEmpty()) return 0;
  // Written only on success, so the caller's length keeps its value on each failing return.
  length = total;
  return 1;
}

// Heights 98.4 to 103.2 with e 5 give lo 492, hi 516, range 24 and base 486. No grounds give all
// zeros.
SectionRange SectionRangeOf(const AcGePoint3dArray& grounds, double e, double step) {
  SectionRange range;
  if (grounds.isEmpty()) return range;
  range.lo = range.hi = grounds[0].z * e;
  for (const AcGePoint3d& g : grounds) {
    range.lo = std::min(range.lo, g.z * e);
    range.hi = std::max(range.hi, g.z * e);
  }
  // Level ground would otherwise give a frame without height. At 20 with e 5 and step 10, lo and
  // hi go from 100 to 95 and 105.
  if (range.hi - range.lo < 0.01) {
    range.lo -= step * 0.5;
    range.hi += step * 0.5;
  }
  range.base = range.lo - (range.hi - range.lo) * 0.25;
  range.range = range.hi - range.lo;
  return range;
}

// The label stands at the far end of the tick. For axis 0 base is the x of the section's origin,
// for axis 1 it is the exaggerated height itself.
void DrawSectionTick(const CString& layer, const AcGePoint3d& q, double t, double base, double e,
                     int axis) {
  const double tick = kTickLength * t;
  if (axis == 0) {
    const AcGePoint3d end(q.x, q.y - tick, q.z);
    appendLine(layer, q, end);
    appendLabel(layer, end, whole(q.x - base), t, std::numbers::pi / 2);
    return;
  }
  const AcGePoint3d end(q.x - tick, q.y, q.z);
  appendLine(layer, q, end);
  appendLabel(layer, end, e == 0 ? CString() : whole(base / e), t, 0);
}

void DrawSection(const CString& layer, const AcGePoint3dArray& samples,
                 const AcGePoint3dArray& grounds, double length, double step, double e,
                 const AcGePoint3d& insertion) {
  const SectionRange range = SectionRangeOf(grounds, e, step);
  const double px = insertion.x, py = insertion.y;
  auto* frame = new AcDbPolyline;
  frame->setDatabaseDefaults();
  frame->setLayer(layer.GetString());
  // The frame is 1.5 ranges high and the base lies a quarter range under lo, so the profile keeps
  // a quarter range free above and below: with range 24 it runs from 6 to 30 in a frame of 36.
  const AcGePoint2d corners[4] = {{px, py},
                                  {px + length, py},
                                  {px + length, py + 1.5 * range.range},
                                  {px, py + 1.5 * range.range}};
  for (int i = 0; i < 4; ++i) frame->addVertexAt(i, corners[i]);
  frame->setClosed(true);
  frame->setConstantWidth(0);
  frame->setElevation(0);
  appendOrDelete(frame);

  AcGePoint3dArray profile;
  for (int i = 0; i < samples.length(); ++i) {
    const double g = grounds[i].z;
    // x is the station and y the exaggerated height above the base, while z keeps the true ground
    // height.
    profile.append(AcGePoint3d(px + samples[i].z, py + g * e - range.base, g));
  }
  auto* line = new AcDb3dPolyline(AcDb::k3dSimplePoly, profile, false);
  line->setDatabaseDefaults();
  line->setLayer(layer.GetString());
  appendOrDelete(line);

  const double t = step * 0.25;
  // Counts whole steps, and the ticks start at 0: a length of 95 with step 10 gives nine, 0 to 80,
  // and 100 gives ten, 0 to 90.
  const int ticks = static_cast<int>(std::trunc(length / step));
  for (int k = 0; k < ticks; ++k)
    DrawSectionTick(layer, AcGePoint3d(px + k * step, py, 0), t, px, e, 0);
  // Ticks stand one unit of ground height apart, e in the drawing, and reach past the range: lo
  // 492 and hi 516 with e 5 give 485 to 520, labelled 97 to 104.
  const double first = (std::trunc(range.lo / e) - 1) * e;
  const double last = (std::trunc(range.hi / e) + 1) * e;
  // Rounded, because the quotient is whole but for floating error and truncation could lose the
  // last tick.
  const int count = static_cast<int>(std::lround((last - first) / e));
  for (int k = 0; k <= count; ++k) {
    const double v = first + k * e;
    DrawSectionTick(layer, AcGePoint3d(px, v + py - range.base, 0), t, v, e, 1);
  }
}

}  // namespace text
