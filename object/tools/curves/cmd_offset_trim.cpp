// myofst, qtrim and delmuline: copies to both sides, a quick trim, lines lying on others erased.
#include <algorithm>

#include "host/db/curve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "object/tools/curves/curves_commands.h"
#include "object/tools/shared_helpers/side_offsets.h"
#include "plandb/helpers/command_input.h"

namespace object {
namespace {

// The curve's length, or -1 when it has none.
double lengthOf(const AcDbCurve* curve) {
  // The initial -1 is only a placeholder. A failed call returns -1 explicitly, so callers compare
  // a real length or -1.
  double end = 0, length = -1;
  // The distance at the end parameter is measured from the curve's start, which makes it the whole
  // length. The || runs the second call only once end has been filled.
  if (curve->getEndParam(end) != Acad::eOk || curve->getDistAtParam(end, length) != Acad::eOk)
    return -1;
  return length;
}

// The corners of the box around the curve, sampled at 200 points and its end: false for fewer
// than two points.
bool sampledBox(const AcDbCurve* curve, double length, ads_point low, ads_point high) {
  AcGePoint3dArray points;
  // Samples are evenly spaced by arc length. A curve 50 long is read at 0, 0.25, 0.5 and so on up
  // to 49.75, and a sample that fails is skipped.
  for (int i = 0; i < 200; ++i) {
    double param = 0;
    AcGePoint3d p;
    if (curve->getParamAtDist(i * length / 200, param) == Acad::eOk &&
        curve->getPointAtParam(param, p) == Acad::eOk)
      points.append(p);
  }
  AcGePoint3d end;
  // The loop stops one step short of the end, so the end point is added here.
  if (curve->getEndPoint(end) == Acad::eOk) points.append(end);
  if (points.length() < 2) return false;
  low[0] = high[0] = points[0].x;
  low[1] = high[1] = points[0].y;
  // The corners are flat at z 0; only x and y grow with the points.
  low[2] = high[2] = 0;
  for (const AcGePoint3d& p : points) {
    low[0] = std::min(low[0], p.x);
    low[1] = std::min(low[1], p.y);
    high[0] = std::max(high[0], p.x);
    high[1] = std::max(high[1], p.y);
  }
  return true;
}

// Trims the picked curve at what crosses its box; erases it when its length did not change.
void quickTrim(AcDbObjectId id, const ads_point at) {
  double before = 0;
  ads_point low, high;
  {
    // This read access is confined to its own block, so the curve is no longer held when the trim
    // command has to change it.
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    if (!curve) return;
    before = lengthOf(curve.get());
    if (!sampledBox(curve.get(), before, low, high)) return;
  }
  ads_name picked;
  if (acdbGetAdsName(picked, id) != Acad::eOk) return;
  SelectionSetGuard edges;
  // A crossing selection without a filter takes whatever touches the box, not just curves, as
  // possible cutting edges.
  if (acedSSGet(L"C", low, high, nullptr, edges.name()) == RTNORM) {
    // The box surrounds the picked curve itself, so it is taken out of its own cutting edges.
    acedSSDel(picked, edges.name());
    plandb::SavedModes modes;
    // The first empty string ends the choice of edges. The list of name and point stands for a
    // pick on screen, and the point tells the command which piece to remove. The last empty string
    // ends the command.
    acedCommand(RTSTR, L"_.trim", RTPICKS, edges.name(), RTSTR, L"", RTLB, RTENAME, picked, RTPOINT,
                at, RTLE, RTSTR, L"", RTNONE);
  }
  Opened<AcDbCurve> curve(id, AcDb::kForWrite);
  // An unchanged length means nothing was cut off: a line of 10 still measuring 10 is erased,
  // while one cut down to 6 stays.
  if (curve && lengthOf(curve.get()) == before && before != 0) curve->erase();
}

// Line j lies on line i (A to B, length d): both its ends on the segment, exactly.
bool liesOn(const AcGePoint3d& a, const AcGePoint3d& b, double d, const AcDbLine* other) {
  const AcGePoint3d c = other->startPoint(), e = other->endPoint();
  // A point on the segment splits it into two distances that add up to d. With A at 0,0 and B at
  // 10,0, the point 3,0 gives 3 + 7 = 10, but 3,1 gives about 10.23 and fails.
  return a.distanceTo(c) + b.distanceTo(c) == d && a.distanceTo(e) + b.distanceTo(e) == d && d != 0;
}

}  // namespace

void myofst() {
  ResbufChain filter(acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"ARC", RTDXF0, L"CIRCLE",
                                   RTDXF0, L"SPLINE", RTDXF0, L"LWPOLYLINE", RTDXF0, L"ELLIPSE", -4,
                                   L"OR>", 0));
  const wchar_t* prompts[2] = {kSelectLinesArcsPlines, L""};
  SelectionSetGuard curves;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), curves.name()) != RTNORM) return;
  double distance = 0;
  // The distance is asked after the selection and defaults to 1.
  if (!M_GetDist(kOffsetDistance, 1, distance, 0)) return;
  for (AcDbObjectId id : pxaSelectionSetIds(curves.name())) {
    ads_name curve;
    if (acdbGetAdsName(curve, id) == Acad::eOk)
      M_OffsetBothSides(curve, distance / 2, distance / 2, CString(), CString(), CString(), 0);
  }
}

void qtrim() {
  for (;;) {
    ads_name picked;
    ads_point at;
    // Any result but a successful pick ends the command, a click on empty space included.
    if (acedEntSel(kPickToTrim, picked, at) != RTNORM) return;
    AcDbObjectId id;
    if (acdbGetObjectId(id, picked) == Acad::eOk) quickTrim(id, at);
  }
}

void delmuline() {
  ResbufChain filter(acutBuildList(RTDXF0, L"LINE", 0));
  const wchar_t* prompts[2] = {kSelectLines, L""};
  SelectionSetGuard lines;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), lines.name()) != RTNORM) return;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(lines.name());
  acedSetStatusBarProgressMeter(L"正在处理", 0, ids.length());
  int erased = 0;
  for (int i = 0; i < ids.length(); ++i) {
    AcGePoint3d a, b;
    // d stays 0 when line i can't be opened, as after an earlier pass erased it, and the inner
    // loop is then skipped. Of two identical lines the first therefore erases the second, and the
    // second never gets to erase the first.
    double d = 0;
    {
      Opened<AcDbLine> line(ids[i], AcDb::kForRead);
      if (line) {
        a = line->startPoint();
        b = line->endPoint();
        d = a.distanceTo(b);
      }
    }
    for (int j = 0; d != 0 && j < ids.length(); ++j) {
      // Line i lies on itself and would pass the test, so it must be skipped.
      if (j == i || ids[j].isErased()) continue;
      Opened<AcDbLine> other(ids[j], AcDb::kForWrite);
      if (other && liesOn(a, b, d, other.get())) {
        other->erase();
        ++erased;
      }
    }
    acedSetStatusBarProgressMeterPos(i + 1);
    // A user break stops the search but keeps the erasures made so far; the status bar is still
    // restored and the count printed.
    if (acedUsrBrk()) break;
  }
  acedRestoreStatusBar();
  acutPrintf(L"\n已删除直线%d条.", erased);
}

}  // namespace object
