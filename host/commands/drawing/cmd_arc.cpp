// The ARC command run by name: three points; start, centre, end (or angle, or chord length);
// start, end and angle, direction, radius or centre; centre first.
#include <cmath>
#include <string>

#include "host/commands/drawing/drawing_commands.h"
#include "host/db/circularcurve.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ge/arc_bulge.h"
#include "host/ge/circarc2d.h"
#include "host/rx/print.h"

namespace {

// Dropping z here puts the arcs of this command at z = 0.
AcGePoint2d flat(const ads_point p) { return AcGePoint2d(p[0], p[1]); }

// Valid only straight after an input call that gave RTKWORD.
std::wstring keyword() {
  wchar_t kw[32];
  acedGetInput(kw);
  return kw;
}

// Adds the arc about the centre that runs from `from` to `to`, counter-clockwise or not.
void addArc(const AcGePoint2d& centre, const AcGePoint2d& from, const AcGePoint2d& to,
            bool counterClockwise) {
  // AcDbArc always runs counter-clockwise from its start angle to its end angle, so a clockwise
  // arc is stored with its ends swapped: from 90 degrees clockwise to 0 becomes 0 to 90.
  const AcGePoint2d& a = counterClockwise ? from : to;
  const AcGePoint2d& b = counterClockwise ? to : from;
  // The radius comes from `from` alone; `to` supplies only an angle and need not lie on the
  // circle.
  double radius = (from - centre).length();
  if (radius <= 0) {
    acutPrintf(L"\n*Invalid*");
    return;
  }
  pxaAppendToCurrentSpace(new AcDbArc(AcGePoint3d(centre.x, centre.y, 0), radius,
                                      (a - centre).angle(), (b - centre).angle()));
}

// The arc from start to end with a bulge.
void addArcByBulge(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  // A bulge is the tangent of a quarter of the sweep, so 0 is a straight line and 1 a half circle.
  // Equal ends leave no chord to build a circle on.
  if (bulge == 0 || !std::isfinite(bulge) || start.isEqualTo(end)) {
    acutPrintf(L"\n*Invalid*");
    return;
  }
  // The sign of the bulge is the direction, positive for counter-clockwise.
  addArc(AcGeCircArc2d(start, end, bulge).center(), start, end, bulge > 0);
}

// After the start point and the centre: the end point, an included angle or a chord length.
void fromStartAndCentre(const AcGePoint2d& start, const AcGePoint2d& centre) {
  ads_point c{centre.x, centre.y, 0}, pt;
  acedInitGet(0, L"Angle Length");
  int rc = acedGetPoint(c, L"\nSpecify end point of arc or [Angle/chord Length]: ", pt);
  // The point picked gives only the direction of the end, which is moved along that ray to the
  // radius. With centre 0,0 and start 5,0, picking 0,20 ends the arc at 0,5.
  if (rc == RTNORM)
    return addArc(centre, start, centre + (flat(pt) - centre).normal() * (start - centre).length(),
                  true);
  if (rc != RTKWORD) return;
  if (keyword() == L"Angle") {
    double angle = 0;
    acedInitGet(RSG_NONULL | RSG_NOZERO, nullptr);
    if (acedGetAngle(c, L"\nSpecify included angle: ", &angle) != RTNORM) return;
    angle = pxaIncludedAngle(angle);
    // The end is the start turned about the centre, and a negative angle makes a clockwise arc.
    return addArc(centre, start, pxaTurned(start, centre, angle), angle > 0);
  }
  double chord = 0, sweep = 0;
  acedInitGet(RSG_NONULL | RSG_NOZERO, nullptr);
  ads_point s{start.x, start.y, 0};
  if (acedGetDist(s, L"\nSpecify length of chord: ", &chord) != RTNORM) return;
  // Chord and radius fix the sweep: a chord of 5 on a radius of 5 spans 60 degrees. A chord longer
  // than the diameter fits no arc.
  if (!pxaSweepOfChord(chord, (start - centre).length(), sweep)) {
    acutPrintf(L"\n*Invalid*");
    return;
  }
  addArc(centre, start, pxaTurned(start, centre, sweep), true);
}

// After the start and end points: the centre, an included angle, a start direction or a radius.
void fromStartAndEnd(const AcGePoint2d& start, const AcGePoint2d& end) {
  ads_point s{start.x, start.y, 0}, pt;
  acedInitGet(0, L"Angle Direction Radius");
  int rc = acedGetPoint(s, L"\nSpecify center point of arc or [Angle/Direction/Radius]: ", pt);
  // The circle passes through the start, and the end only sets where it stops. With start 5,0, end
  // 0,8 and centre 0,0 the arc ends at 0,5.
  if (rc == RTNORM) return addArc(flat(pt), start, end, true);
  if (rc != RTKWORD) return;
  std::wstring kw = keyword();
  double value = 0;
  if (kw == L"Angle") {
    acedInitGet(RSG_NONULL | RSG_NOZERO, nullptr);
    if (acedGetAngle(s, L"\nSpecify included angle: ", &value) == RTNORM)
      addArcByBulge(start, end, pxaBulgeOfSweep(pxaIncludedAngle(value)));
  } else if (kw == L"Direction") {
    // No input flags are set for this question, so a direction of 0 is accepted, while Enter ends
    // the command without an arc.
    if (acedGetAngle(s, L"\nSpecify tangent direction for the start point of arc: ", &value) ==
        RTNORM)
      addArcByBulge(start, end, pxaBulgeFromTangent(pxaDirection(value), start, end));
  } else {
    acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
    if (acedGetDist(s, L"\nSpecify radius of arc: ", &value) != RTNORM) return;
    double sweep = 0;
    // Here the chord is the distance between the ends and the answer is the radius. Ends 10 apart
    // need a radius of at least 5, so 4 is refused.
    if (!pxaSweepOfChord((end - start).length(), value, sweep)) {
      acutPrintf(L"\n*Invalid*");
      return;
    }
    addArcByBulge(start, end, pxaBulgeOfSweep(sweep));  // the minor arc
  }
}

}  // namespace

namespace hostcmd {

void arcCommand() {
  ads_point first, second, third;
  acedInitGet(0, L"Center");
  int rc = acedGetPoint(nullptr, L"\nSpecify start point of arc or [Center]: ", first);
  // Center is the only keyword offered, so it need not be read.
  if (rc == RTKWORD) {
    // The centre is asked for first but kept in `second`, so that `first` holds the start point on
    // every path.
    if (acedGetPoint(nullptr, L"\nSpecify center point of arc: ", second) != RTNORM ||
        acedGetPoint(second, L"\nSpecify start point of arc: ", first) != RTNORM)
      return;
    return fromStartAndCentre(flat(first), flat(second));
  }
  if (rc != RTNORM) return;
  acedInitGet(0, L"Center End");
  rc = acedGetPoint(first, L"\nSpecify second point of arc or [Center/End]: ", second);
  // The keyword is read only in this test; a keyword that gets past it can only be End.
  if (rc == RTKWORD && keyword() == L"Center") {
    if (acedGetPoint(first, L"\nSpecify center point of arc: ", second) == RTNORM)
      fromStartAndCentre(flat(first), flat(second));
    return;
  }
  if (rc == RTKWORD) {
    if (acedGetPoint(first, L"\nSpecify end point of arc: ", third) == RTNORM)
      fromStartAndEnd(flat(first), flat(third));
    return;
  }
  if (rc != RTNORM || acedGetPoint(second, L"\nSpecify end point of arc: ", third) != RTNORM)
    return;
  // The second point only shapes the bulge, which carries both the sweep and the side of the arc;
  // a result that is zero or not finite is refused as invalid.
  addArcByBulge(flat(first), flat(third), pxaBulgeThrough(flat(first), flat(second), flat(third)));
}

}  // namespace hostcmd
