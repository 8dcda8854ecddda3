// Drawing commands run by name: LINE, CIRCLE, RECTANG.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/hostcmds.h"
#include "host/rx/print.h"
#include "host/ed/prompts.h"

namespace {

// Points after the first until Enter: "Close" (from the third point) and "Undo" as keywords.
// Returns true when the figure was closed.
bool askFigure(std::vector<AcGePoint3d>& points, const wchar_t* prompt, const wchar_t* closePrompt) {
  // The list must hold at least one point on entry, as back() is read at once; the first point is
  // never undone.
  for (;;) {
    bool canClose = points.size() >= 3;
    acedInitGet(0, canClose ? L"Close Undo" : L"Undo");
    ads_point last{points.back().x, points.back().y, points.back().z}, next;
    int rc = acedGetPoint(last, canClose ? closePrompt : prompt, next);
    if (rc == RTNORM) { points.push_back(pxaToPoint(next)); continue; }
    // Enter and cancel both end here with the points kept, so lineCommand draws what was given so
    // far.
    if (rc != RTKWORD) return false;
    wchar_t kw[16];
    acedGetInput(kw);
    // Close is offered only from three points on, so a closed figure has at least three; the other
    // keyword is Undo.
    if (kw[0] == L'C') return true;
    if (points.size() > 1) points.pop_back();
  }
}

void lineCommand() {
  ads_point first;
  if (acedGetPoint(nullptr, L"\nSpecify first point: ", first) != RTNORM) return;
  std::vector<AcGePoint3d> points{pxaToPoint(first)};
  bool closed = askFigure(points, L"\nSpecify next point or [Undo]: ",
                          L"\nSpecify next point or [Close/Undo]: ");
  if (closed) points.push_back(points.front());
  // Closing three points makes four entries and so three lines. A single point draws nothing, and
  // i + 1 avoids the wrap that size() - 1 would risk on an empty list.
  for (size_t i = 0; i + 1 < points.size(); ++i)
    pxaAppendToCurrentSpace(new AcDbLine(points[i], points[i + 1]));
}

void circleCommand() {
  ads_point centre;
  if (acedGetPoint(nullptr, L"\nSpecify center point for circle: ", centre) != RTNORM) return;
  double radius = 0;
  acedInitGet(RSG_NOZERO | RSG_NONEG | RSG_NONULL, L"Diameter");
  int rc = acedGetDist(centre, L"\nSpecify radius of circle or [Diameter]: ", &radius);
  if (rc == RTKWORD) {
    // The flags of acedInitGet hold for one prompt only, so they are set again.
    acedInitGet(RSG_NOZERO | RSG_NONEG | RSG_NONULL, nullptr);
    rc = acedGetDist(centre, L"\nSpecify diameter of circle: ", &radius);
    // This also runs after a cancel, but rc then keeps the radius from being used.
    radius /= 2;
  }
  if (rc == RTNORM)
    pxaAppendToCurrentSpace(new AcDbCircle(pxaToPoint(centre), AcGeVector3d::kZAxis, radius));
}


// RECTANG's remembered settings: fillet radius and line width.
struct RectangleSettings {
  double fillet = 0, width = 0;
};
// Lasts between runs, and a changed setting stays even when the command is then cancelled.
RectangleSettings gRectangle;

// The closed rectangle between two corners, counter-clockwise from the lower left, with its
// corners rounded when the fillet fits.
AcDbPolyline* rectangle(const AcGePoint2d& a, const AcGePoint2d& b, double fillet, double width) {
  double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  // A fillet of 3 on a 10 by 5 rectangle needs 6 of the short side, so the corners stay sharp; 2.5
  // just fits. Only the local copy is reset.
  if (2 * fillet > x1 - x0 || 2 * fillet > y1 - y0) fillet = 0;
  const AcGePoint2d corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const AcGeVector2d inward[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  auto* pline = new AcDbPolyline(8);
  unsigned n = 0;
  // With the lower left corner at (0,0) and fillet 1, the arc runs from (0,1) on the left side to
  // (1,0) on the bottom side. The next corner, at (10,0), goes from (9,0) to (10,1).
  for (int i = 0; i < 4; ++i) {
    if (fillet <= 0) { pline->addVertexAt(n++, corners[i]); continue; }
    // The corner's arc: from the side before it to the side after it, a quarter turn.
    bool alongX = i % 2 == 1;  // the side before the corner runs along X
    AcGeVector2d in = inward[i] * fillet;
    AcGePoint2d before = corners[i] + (alongX ? AcGeVector2d(in.x, 0) : AcGeVector2d(0, in.y));
    AcGePoint2d after = corners[i] + (alongX ? AcGeVector2d(0, in.y) : AcGeVector2d(in.x, 0));
    // A bulge is the tangent of a quarter of the arc's angle: 90 degrees gives tan(22.5), about
    // 0.414, positive for counter-clockwise. The vertex after it has no bulge, so a straight side
    // follows.
    pline->addVertexAt(n++, before, std::tan(M_PI / 8));
    pline->addVertexAt(n++, after);
  }
  pline->setClosed(true);
  pline->setConstantWidth(width);
  return pline;
}

// The value is both the default shown and the result. Zero is allowed, which is how a fillet or
// width is turned off again.
bool askSetting(const wchar_t* label, double& value) {
  wchar_t prompt[96];
  std::swprintf(prompt, 96, L"\nSpecify %ls for rectangles <%.4f>: ", label, value);
  acedInitGet(RSG_NONEG, nullptr);
  int rc = acedGetDist(nullptr, prompt, &value);
  return rc == RTNORM || rc == RTNONE;
}

void rectangCommand() {
  ads_point first, other;
  for (;;) {
    acedInitGet(0, L"Fillet Width");
    int rc = acedGetPoint(nullptr, L"\nSpecify first corner point or [Fillet/Width]: ", first);
    if (rc == RTNORM) break;
    if (rc != RTKWORD) return;
    wchar_t kw[16];
    acedGetInput(kw);
    // The conditional yields a reference to the member itself, so the answer is stored directly in
    // the remembered settings.
    if (!askSetting(kw[0] == L'F' ? L"fillet radius" : L"line width",
                    kw[0] == L'F' ? gRectangle.fillet : gRectangle.width))
      return;
  }
  acedInitGet(0, L"Dimensions");
  int rc = acedGetCorner(first, L"\nSpecify other corner point or [Dimensions]: ", other);
  if (rc == RTKWORD) {
    double length = 10, width = 10;
    if (!askSetting(L"length", length) || !askSetting(L"width", width)) return;
    // The other corner chooses the quadrant.
    ads_point side;
    if (acedGetCorner(first, L"\nSpecify other corner point: ", side) != RTNORM) return;
    // From (5,5) with length 10 and width 4, a pick at (0,8) gives the corner (-5,9).
    other[0] = first[0] + (side[0] < first[0] ? -length : length);
    other[1] = first[1] + (side[1] < first[1] ? -width : width);
  } else if (rc != RTNORM) {
    return;
  }
  // Refuses flat rectangles, including those from a length or width of 0.
  if (first[0] == other[0] || first[1] == other[1]) { acutPrintf(L"\n*Invalid*"); return; }
  pxaAppendToCurrentSpace(rectangle(AcGePoint2d(first[0], first[1]), AcGePoint2d(other[0], other[1]),
                                    gRectangle.fillet, gRectangle.width));
}

constexpr PxaHostCommand kCommands[] = {
    {L"LINE", &lineCommand, ACRX_CMD_MODAL},
    {L"CIRCLE", &circleCommand, ACRX_CMD_MODAL},
    {L"RECTANG", &rectangCommand, ACRX_CMD_MODAL},
};
// The initialiser is what registers the commands.
const bool added = pxaAddHostCommands(kCommands);

}  // namespace
