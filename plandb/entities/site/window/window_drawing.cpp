// The wall window drawn: the plan symbol for every regeneration but the shaded and rendered one,
// which shows the reveal and the glass pane instead.
#include "host/gi/color.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/site/window/window.h"

namespace {

// Fixed in drawing units and not scaled with the window, so the symbol is 0.24 across whatever the
// width.
constexpr double kWindowSymbolHalfWidth = 0.12;  // the plan symbol across the wall, each side
constexpr double kWindowRevealDepth = 0.24;      // to the left of the wall line

}  // namespace

bool AcdbPxaxgWindow::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!mode) return true;
  // Returning false asks the host for subViewportDraw, which draws the reveal and pane; true ends
  // the drawing here, so the two pictures never overlap.
  if (mode->regenType() == kAcGiShadedDisplay) return false;
  AcDbVoidPtrArray scratch;
  M_DrawPxaEnt(mode, scratch);
  return true;
}

int AcdbPxaxgWindow::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray&) const {
  assertReadEnabled();
  if (!draw) return 0;
  const plandb::window::WindowPoints p = plandb::window::windowPoints(m_);
  const AcGeVector3d side = p.across * kWindowSymbolHalfWidth;
  // One unbroken stroke of six segments: the centre line from S to E, then round the rectangle and
  // back to E. Starting on the centre line avoids a second polyline.
  const AcGePoint3d symbol[] = {p.start,        p.end,          p.end + side, p.start + side,
                                p.start - side, p.end - side,   p.end};
  draw->geometry().polyline(7, symbol);
  return 1;
}

void AcdbPxaxgWindow::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  M_ViewportDraw(mode);
}

void AcdbPxaxgWindow::M_ViewportDraw(AcGiViewportDraw* draw) const { M_DrawPushPullWindow(draw); }

void AcdbPxaxgWindow::M_DrawPushPullWindow(AcGiViewportDraw* draw) const {
  if (!draw) return;
  const plandb::window::WindowPoints p = plandb::window::windowPoints(m_);
  const AcGeVector3d deep = p.across * kWindowRevealDepth, half = p.across * (kWindowRevealDepth / 2);
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setTrueColor(AcCmEntityColor(255, 255, 255));
  // Sill, end jamb, head and start jamb, each reaching from the wall line to the reveal's depth.
  // Front and back stay open so that the pane shows.
  const AcGePoint3d reveal[4][4] = {
      {p.start, p.end, p.end + deep, p.start + deep},
      {p.end, p.endTop, p.endTop + deep, p.end + deep},
      {p.endTop, p.startTop, p.startTop + deep, p.endTop + deep},
      {p.startTop, p.start, p.start + deep, p.startTop + deep},
  };
  for (const auto& face : reveal) draw->geometry().polygon(4, face);
  // Traits hold for the geometry that follows, so the pane's colour and material are set only
  // after the reveal's faces are drawn.
  traits.setTrueColor(AcCmEntityColor(0, 0, 128));
  traits.setMaterial(m_.materialId);
  // Halfway into the reveal, 0.12 from the wall line.
  const AcGePoint3d pane[] = {p.start + half, p.end + half, p.endTop + half, p.startTop + half};
  draw->geometry().polygon(4, pane);
}
