// CalBG: heights at picked points from a start height and a slope, or along the line of two
// heights, each marked.
#include <cmath>

#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "object/road/heights/elev_marks.h"
#include "object/road/heights/height_lines.h"
#include "object/road/heights/heights_commands.h"
#include "object/road/heights/heights_memory.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"

namespace object {
namespace {

AcGePoint3d world(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

// The slope is in percent; the doubled sign in the format prints a single one.
void tell(double height, double slope, double length) {
  acutPrintf(L"\n标高:%.3f,坡度:%.3f%%,坡长:%.3f", height, slope, length);
}

// How the heights come: from the start by a slope, or along the line to the end point.
struct Run {
  // The start and h1 serve both ways. The end and h2 are filled only for a line between two
  // heights, the slope only when bySlope is set.
  AcGePoint3d start, end;
  double h1 = 0, h2 = 0, slope = 0;
  bool bySlope = false;
};

// The second point or the slope; false when the user ends.
bool askSecond(Run& run, const CString& layer, const ads_point start) {
  acedInitGet(0, L"P p");
  ads_point end;
  const int rc = acedGetPoint(start, kEndOrSlope, end);
  if (rc == RTKWORD) {
    wchar_t keyword[8] = {};
    acedGetInput(keyword);
    if (std::wcscmp(keyword, L"P") != 0 && std::wcscmp(keyword, L"p") != 0) return false;
    // A reference into the module's memory, so the slope typed now is offered as the default next
    // time.
    double& slope = heightsMemory().slope;
    if (!M_GetReal(kSlopePercent, slope, slope, 0)) return false;
    run.slope = slope;
    run.bySlope = true;
    return true;
  }
  if (rc != RTNORM) return false;
  run.end = world(end);
  // The height offered as default comes from a mark near the picked end, so a run can carry on
  // from heights already marked.
  const double offered = markValueNear(layer, run.end);
  return M_GetReal(kEndHeight, offered, run.h2, 0) == 1;
}

void markPoint(const Run& run, const CString& layer, const AcGePoint3d& p, double h) {
  if (run.bySlope) {
    // Measured in plan, so the z of a picked point has no effect. From a start height of 10 at a
    // slope of 2, a point 50 away gets 10 + 50 * 2 * 0.01 = 11. The distance is never negative, so
    // a positive slope rises in every direction from the start.
    const double d = p.convert2d().distanceTo(run.start.convert2d());
    const double height = run.h1 + d * run.slope * 0.01;
    insertMark(layer, AcGePoint3d(p.x, p.y, 0), height, h);
    tell(height, run.slope, d);
    return;
  }
  AcGePoint3d foot;
  double height = 0;
  // No foot exists when start and end coincide in plan; the point is then skipped without a mark.
  if (!heightAtFoot(run.start, run.h1, run.end, run.h2, p, foot, height)) return;
  insertMark(layer, AcGePoint3d(foot.x, foot.y, height), height, h);
  const double d = AcGePoint3d(run.start.x, run.start.y, run.h1)
                       .distanceTo(AcGePoint3d(run.end.x, run.end.y, run.h2));
  tell(height, d == 0 ? 0 : (run.h2 - run.h1) * 100 / d, d);
}

}  // namespace

// Drops a perpendicular from the point to the line in plan and interpolates the height at its
// foot. From (0,0) at 10 to (100,0) at 12, the point (25,7) gives t = 2500 / 10000 = 0.25, the
// foot (25,0) and the height 10.5. t is not limited to 0..1, so a point beyond an end gets an
// extrapolated height: t = 1.5 gives 13.
bool heightAtFoot(const AcGePoint3d& s, double h1, const AcGePoint3d& e, double h2,
                  const AcGePoint3d& p, AcGePoint3d& foot, double& height) {
  const AcGeVector2d along = e.convert2d() - s.convert2d();
  const double length2 = along.lengthSqrd();
  if (length2 == 0) return false;
  const double t = (p.convert2d() - s.convert2d()).dotProduct(along) / length2;
  const AcGePoint2d f = s.convert2d() + along * t;
  foot = AcGePoint3d(f.x, f.y, 0);
  height = h1 + (h2 - h1) * t;
  return true;
}

void CalBG() {
  M_InitRoadLayers();
  double h = 3.5;
  M_GetTextHgt(h);
  Run run;
  ads_point start;
  {
    // The saved modes live only for this block, so the points to mark are asked for after it has
    // ended.
    plandb::SavedModes modes;
    M_SetOsMode(32);
    if (acedGetPoint(nullptr, kStartPoint, start) != RTNORM) return;
    run.start = world(start);
    const CString layer = M_GetLayerText(L"DM-BG", 1);
    if (!M_GetReal(kStartHeight, markValueNear(layer, run.start), run.h1, 0)) return;
    if (!askSecond(run, layer, start)) return;
  }
  const CString layer = M_GetLayerText(L"DM-BG", 1);
  // Marks one point after another until the prompt returns anything but a point.
  for (;;) {
    ads_point at;
    if (acedGetPoint(start, kPointToMark, at) != RTNORM) return;
    markPoint(run, layer, world(at), h);
  }
}

}  // namespace object
