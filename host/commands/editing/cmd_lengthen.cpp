// LENGTHEN: changes the length of a line or an arc at the end picked, by a delta, a percentage
// or to a total.
#include <cmath>
#include <string>

#include "host/commands/editing/cmd_edit_util.h"
#include "host/commands/editing/editing_commands.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/units.h"
#include "host/rx/print.h"

namespace {

// Works in two stages: the first loop reports lengths of picked objects until a keyword chooses a
// way and askValue stores its value, the second applies that choice to each object picked. The way
// and the three values are file-level state, written by askValue and read by newLength, so
// lengthenAt needs no parameters for them. lengthenAt turns the present length into a target and
// moves only the end nearer the pick.
enum class Way { kDelta, kPercent, kTotal };

// Kept for the session, as the command offers the last values again.
Way gWay = Way::kDelta;
// Each way has its own value, so changing one leaves the others' defaults alone. The initial 100
// percent keeps a length unchanged.
double gDelta = 0, gPercent = 100, gTotal = 1;

double lengthOf(const AcDbCurve* curve) {
  // Distance along the curve at its end parameter is the whole length; a curve that cannot supply
  // it counts as 0.
  double end = 0, length = 0;
  if (curve->getEndParam(end) != Acad::eOk || curve->getDistAtParam(end, length) != Acad::eOk)
    return 0;
  return length;
}

void showLength(AcDbObjectId id) {
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return;
  acutPrintf(L"\nCurrent length: %ls", pxaLengthText(lengthOf(curve.get())).c_str());
  if (const AcDbArc* arc = AcDbArc::cast(curve.get())) {
    // fmod keeps the sign of its operand, hence the added turns: from 350 to 10 degrees, -340 +
    // 720 = 380 leaves 20.
    const double sweep = std::fmod(arc->endAngle() - arc->startAngle() + 4 * M_PI, 2 * M_PI);
    acutPrintf(L", included angle: %ls", pxaAngleText(sweep).c_str());
  }
}

double newLength(double length) {
  switch (gWay) {
    // A negative delta shortens: length 10 with delta -3 gives 7.
    case Way::kDelta: return length + gDelta;
    case Way::kPercent: return length * gPercent / 100;
    case Way::kTotal: return gTotal;
  }
  return length;
}

double lengthenPlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Changes the end nearer the pick; false for an object that cannot be lengthened so.
bool lengthenAt(AcDbObjectId id, const AcGePoint3d& pick) {
  Opened<AcDbCurve> curve(id, AcDb::kForWrite);
  if (!curve) return false;
  const double target = newLength(lengthOf(curve.get()));
  // Refuses a delta that would use up the whole curve, such as -10 on length 10; the negated test
  // also catches a NaN.
  if (!(target > 0)) return false;
  AcGePoint3d start, end;
  curve->getStartPoint(start);
  curve->getEndPoint(end);
  const bool atEnd = lengthenPlanDistance(pick, end) < lengthenPlanDistance(pick, start);
  if (AcDbLine* line = AcDbLine::cast(curve.get())) {
    // The target is measured from the end that stays. For (0,0) to (10,0) and target 15, the end
    // goes to (15,0), or the start to (-5,0).
    const AcGeVector3d along = (end - start).normal();
    return atEnd ? line->setEndPoint(start + along * target) == Acad::eOk
                 : line->setStartPoint(end - along * target) == Acad::eOk;
  }
  if (AcDbArc* arc = AcDbArc::cast(curve.get())) {
    // Arc length is radius times angle, so radius 2 and target pi need a sweep of pi/2.
    const double sweep = target / arc->radius();
    // A full turn or more would bring the moved end onto or past the fixed one, which start and
    // end angles cannot express.
    if (sweep >= 2 * M_PI) return false;
    return atEnd ? arc->setEndAngle(arc->startAngle() + sweep) == Acad::eOk
                 : arc->setStartAngle(arc->endAngle() - sweep) == Acad::eOk;
  }
  return false;
}

// A value for the way chosen; false when cancelled.
bool askValue(Way way) {
  // Points at the stored value itself, so it serves as the default shown and is overwritten only
  // by a new answer.
  double* value = way == Way::kDelta ? &gDelta : way == Way::kPercent ? &gPercent : &gTotal;
  const std::wstring shown = way == Way::kPercent ? pxaLengthText(gPercent) : pxaLengthText(*value);
  const std::wstring prompt = way == Way::kDelta ? L"\nEnter delta length <" + shown + L">: "
                              : way == Way::kPercent
                                  ? L"\nEnter percentage length <" + shown + L">: "
                                  : L"\nSpecify total length <" + shown + L">: ";
  // Only the delta may be negative, since it alone can shorten by its sign.
  acedInitGet(way == Way::kDelta ? RSG_NOZERO : RSG_NOZERO | RSG_NONEG, nullptr);
  double answer = 0;
  const int rc = way == Way::kDelta || way == Way::kTotal
                     ? acedGetDist(nullptr, prompt.c_str(), &answer)
                     : acedGetReal(prompt.c_str(), &answer);
  if (rc == RTCAN) return false;
  // Enter leaves the stored value as it is and still selects this way.
  if (rc == RTNORM) *value = answer;
  gWay = way;
  return true;
}

}  // namespace

namespace hostcmd {

void lengthenCommand() {
  for (;;) {
    AcDbObjectId id;
    ads_point pick;
    std::wstring keyword;
    const int rc = pxaAskForEntityOrKeyword(L"\nSelect an object or [DElta/Percent/Total]: ",
                                            L"DElta Percent Total", id, pick, nullptr, keyword);
    if (rc == RTNONE || rc == RTCAN) return;
    if (rc == RTNORM) {
      showLength(id);
      // Reporting a length changes nothing and asks again; only a keyword with its value leads on
      // to the second loop.
      continue;
    }
    if (rc != RTKWORD) continue;
    if (!askValue(keyword == L"DElta"     ? Way::kDelta
                  : keyword == L"Percent" ? Way::kPercent
                                          : Way::kTotal))
      return;
    break;
  }
  for (;;) {
    AcDbObjectId id;
    ads_point pick;
    bool byPoint = false;
    std::wstring keyword;
    const int rc = pxaAskForEntityOrKeyword(L"\nSelect an object to change: ", L"", id, pick,
                                            &byPoint, keyword);
    if (rc == RTNONE || rc == RTCAN) return;
    if (rc != RTNORM) continue;
    // Without a point there is no telling which end to change, so both Enter and Escape end the
    // command here.
    if (!byPoint && pxaAskPointOnObject(pick) != RTNORM) return;  // the end to change
    if (!lengthenAt(id, pxaToPoint(pick))) acutPrintf(L"\nCannot lengthen this object.");
  }
}

}  // namespace hostcmd
