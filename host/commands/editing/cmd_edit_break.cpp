// BREAK: removes the part of a curve between two points, or cuts it in two at one point.
#include <algorithm>
#include <cmath>

#include "host/commands/editing/cmd_edit_util.h"
#include "host/commands/editing/editing_commands.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"

namespace {

constexpr double kSameParam = 1e-9;

// The pieces that remain of the curve without the part from a to b (counter-clockwise from a to b
// on a closed curve); a == b cuts an open curve in two.
bool breakCurve(const AcDbCurve* curve, double a, double b, AcDbVoidPtrArray& kept) {
  double start = 0, end = 0;
  curve->getStartParam(start);
  curve->getEndParam(end);
  const bool atPoint = std::fabs(a - b) <= kSameParam;
  if (curve->isClosed()) {
    if (atPoint) {
      acutPrintf(L"\nArc cannot be full 360 degrees.");
      return false;
    }
    return pxaKeepClosedPart(curve, b, a, kept);  // what is left runs from b round to a
  }
  if (a > b) std::swap(a, b);
  AcGeDoubleArray cuts;
  if (a > start + kSameParam) cuts.append(a);
  if (b < end - kSameParam && !atPoint) cuts.append(b);
  if (cuts.isEmpty()) return false;  // the whole curve, or a point at an end
  AcDbVoidPtrArray pieces;
  if (curve->getSplitCurves(cuts, pieces) != Acad::eOk) {
    pxaDeleteCurves(pieces);
    return false;
  }
  const int removed = atPoint ? -1 : (a > start + kSameParam ? 1 : 0);
  for (int i = 0; i < pieces.length(); ++i) {
    if (i == removed)
      delete static_cast<AcDbEntity*>(pieces[i]);
    else
      kept.append(pieces[i]);
  }
  return true;
}

}  // namespace

namespace hostcmd {

void breakCommand() {
  AcDbObjectId id;
  ads_point first, second;
  bool byPoint = false;
  if (pxaAskForEntity(L"\nSelect object: ", id, first, &byPoint) != RTNORM) return;
  // An object named by handle has no pick point: the first point is asked (First is taken there
  // too, as callers give it either way).
  acedInitGet(0, L"First");
  int rc = byPoint
               ? acedGetPoint(nullptr, L"\nSpecify second break point or [First point]: ", second)
               : acedGetPoint(nullptr, L"\nSpecify first break point: ", first);
  if (rc == RTKWORD) {
    if (acedGetPoint(nullptr, L"\nSpecify first break point: ", first) != RTNORM) return;
    rc = RTNORM;
    byPoint = false;
  }
  if (rc != RTNORM) return;
  if (!byPoint && acedGetPoint(first, L"\nSpecify second break point: ", second) != RTNORM) return;
  AcDbVoidPtrArray kept;
  {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    double a = 0, b = 0;
    if (!curve || !pxaParamNear(curve.get(), pxaToPoint(first), a) ||
        !pxaParamNear(curve.get(), pxaToPoint(second), b))
      return;
    if (!breakCurve(curve.get(), a, b, kept)) return;
  }
  pxaReplaceCurve(id, kept);
}

}  // namespace hostcmd
