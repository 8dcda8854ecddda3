// CIRCLE: by centre and radius or diameter, by two points of a diameter, by three points, or
// tangent to two objects with a radius.
#include <cmath>
#include <memory>
#include <optional>

#include "host/commands/drawing/drawing_commands.h"
#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ge/circarc3d.h"
#include "host/rx/print.h"

namespace {

void addCircle(const AcGePoint3d& centre, double radius) {
  pxaAppendToCurrentSpace(new AcDbCircle(centre, AcGeVector3d::kZAxis, radius));
}

void byCentre(const ads_point centre) {
  double radius = 0;
  // The flags hold for the next prompt only, so the diameter prompt sets them again. With zero,
  // negative and empty answers refused, RTNORM carries a value above zero.
  acedInitGet(RSG_NOZERO | RSG_NONEG | RSG_NONULL, L"Diameter");
  int rc = acedGetDist(centre, L"\nSpecify radius of circle or [Diameter]: ", &radius);
  if (rc == RTKWORD) {
    acedInitGet(RSG_NOZERO | RSG_NONEG | RSG_NONULL, nullptr);
    rc = acedGetDist(centre, L"\nSpecify diameter of circle: ", &radius);
    // The variable holds the diameter until it is halved here: 10 gives a radius of 5. After a
    // cancel the result is not used, as only RTNORM adds a circle.
    radius /= 2;
  }
  if (rc == RTNORM) addCircle(pxaToPoint(centre), radius);
}

void byTwoPoints() {
  ads_point a, b;
  if (acedGetPoint(nullptr, L"\nSpecify first end point of circle's diameter: ", a) != RTNORM ||
      acedGetPoint(a, L"\nSpecify second end point of circle's diameter: ", b) != RTNORM)
    return;
  const AcGePoint3d p = pxaToPoint(a), q = pxaToPoint(b);
  if (p.isEqualTo(q)) {
    acutPrintf(L"\nThe two points are the same.");
    return;
  }
  // Midpoint and half the distance: (0,0) and (6,8) give centre (3,4) and radius 5.
  addCircle(p + (q - p) / 2, p.distanceTo(q) / 2);
}

void byThreePoints() {
  ads_point a, b, c;
  if (acedGetPoint(nullptr, L"\nSpecify first point on circle: ", a) != RTNORM ||
      acedGetPoint(a, L"\nSpecify second point on circle: ", b) != RTNORM ||
      acedGetPoint(b, L"\nSpecify third point on circle: ", c) != RTNORM)
    return;
  const AcGeCircArc3d arc(pxaToPoint(a), pxaToPoint(b), pxaToPoint(c));
  // Points on one line have no circle through them. The negated comparison also catches a NaN
  // radius, which a plain "radius <= 0" would let through.
  if (!(arc.radius() > 0) || !std::isfinite(arc.radius())) {
    acutPrintf(L"\nCircle does not exist.");
    return;
  }
  addCircle(arc.center(), arc.radius());
}

// A curve picked for a tangent: its id and the point picked on it.
bool askTangentObject(const wchar_t* prompt, AcDbObjectId& id, AcGePoint3d& near) {
  for (;;) {
    ads_point pick;
    bool byPoint = false;
    const int rc = pxaAskForEntity(prompt, id, pick, &byPoint);
    if (rc == RTCAN) return false;
    if (rc != RTNORM) continue;
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    if (!curve) {
      acutPrintf(L"\nThe object is not a line, an arc or a circle.");
      continue;
    }
    AcGePoint3d at = pxaToPoint(pick);
    // When the object was not chosen by a point, the curve's start point serves as the place to
    // measure from.
    if (!byPoint) curve->getStartPoint(at);
    curve->getClosestPointTo(at, near);
    return true;
  }
}

// Centres at the radius from both curves: where their offsets (both sides) meet, lines taken
// endless.
AcGePoint3dArray tangentCentres(const AcDbCurve* a, const AcDbCurve* b, double radius) {
  AcGePoint3dArray centres;
  // Both signs for both curves make four pairs of offsets, one for each choice of sides. For the X
  // and Y axes and a radius of 2 the centres are (2,2), (2,-2), (-2,2) and (-2,-2).
  for (double da : {radius, -radius})
    for (double db : {radius, -radius}) {
      AcDbVoidPtrArray oa, ob;
      a->getOffsetCurves(da, oa);
      b->getOffsetCurves(db, ob);
      for (int i = 0; i < oa.length(); ++i)
        for (int k = 0; k < ob.length(); ++k)
          static_cast<AcDbEntity*>(oa[i])->intersectWith(static_cast<AcDbEntity*>(ob[k]),
                                                         AcDb::kExtendBoth, centres);
      // The offset curves are new objects outside the database that belong to this function, so
      // each pair's curves are freed before the next pair is tried.
      for (void* c : oa) delete static_cast<AcDbEntity*>(c);
      for (void* c : ob) delete static_cast<AcDbEntity*>(c);
    }
  return centres;
}

void byTangents() {
  AcDbObjectId first, second;
  AcGePoint3d nearFirst, nearSecond;
  if (!askTangentObject(L"\nSpecify point on object for first tangent of circle: ", first,
                        nearFirst) ||
      !askTangentObject(L"\nSpecify point on object for second tangent of circle: ", second,
                        nearSecond))
    return;
  double radius = 0;
  acedInitGet(RSG_NOZERO | RSG_NONEG | RSG_NONULL, nullptr);
  if (acedGetDist(nullptr, L"\nSpecify radius of circle: ", &radius) != RTNORM) return;
  // Only the ids are kept from the picks; the curves are opened again here, so none is held open
  // while the radius prompt waits.
  Opened<AcDbCurve> a(first, AcDb::kForRead);
  Opened<AcDbCurve> b(second, AcDb::kForRead);
  if (!a || !b) return;
  const AcGePoint3dArray centres = tangentCentres(a.get(), b.get(), radius);
  // Of the circles that touch both, the one nearest the picks.
  std::optional<AcGePoint3d> best;
  // Infinity lets the first centre win, and the strict comparison keeps the earlier one on a tie.
  // With the axes, a radius of 2 and picks at (3,0) and (0,3), centre (2,2) scores about 4.47 and
  // (-2,-2) about 10.77, so (2,2) is taken.
  double bestScore = INFINITY;
  for (const AcGePoint3d& c : centres) {
    const double score = c.distanceTo(nearFirst) + c.distanceTo(nearSecond);
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  if (!best) {
    acutPrintf(L"\nCircle does not exist.");
    return;
  }
  addCircle(*best, radius);
}

}  // namespace

namespace hostcmd {

void circleCommand() {
  ads_point centre;
  acedInitGet(0, L"3P 2P Ttr");
  const int rc = acedGetPoint(
      nullptr, L"\nSpecify center point for circle or [3P/2P/Ttr (tan tan radius)]: ", centre);
  if (rc == RTNORM) return byCentre(centre);
  if (rc != RTKWORD) return;
  wchar_t kw[8];
  acedGetInput(kw);
  // The first character is enough to tell the three keywords apart; what is neither 3 nor 2 is
  // Ttr.
  if (kw[0] == L'3')
    byThreePoints();
  else if (kw[0] == L'2')
    byTwoPoints();
  else
    byTangents();
}

}  // namespace hostcmd
