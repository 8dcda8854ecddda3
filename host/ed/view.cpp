/*
 * Converts between pixels and drawing units, moves and scales the view, and ties the current
 * document's view to system variables. Centre, height and pixel size are the whole state; width
 * and units per pixel follow from them. The setters and zooms refuse values that would break the
 * conversions, so height and pixel size stay above zero. A view record is split in two: its
 * orientation goes to the working drawing and its window to the current view.
 */
#include "host/ed/view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/db/active_view.h"
#include "host/db/hostappservices.h"
#include "host/db/symbolrecords.h"
#include "host/ed/document.h"
#include "host/ed/sysvars.h"

// Goes through the setters, so an argument they refuse leaves the member's default in place.
PxaView::PxaView(double centreX, double centreY, double height, int pixelWidth, int pixelHeight) {
  setCentre(centreX, centreY);
  setHeight(height);
  setPixelSize(pixelWidth, pixelHeight);
}

// Offsets are taken from the middle of the screen. y is subtracted because pixel rows grow
// downward while world y grows upward.
void PxaView::pixelToWorld(double px, double py, double& x, double& y) const {
  x = centreX_ + (px - pixelWidth_ / 2.0) * pixelSize();
  y = centreY_ - (py - pixelHeight_ / 2.0) * pixelSize();
}

// The inverse of pixelToWorld, so a change to one needs the same change in the other.
void PxaView::worldToPixel(double x, double y, double& px, double& py) const {
  px = pixelWidth_ / 2.0 + (x - centreX_) / pixelSize();
  py = pixelHeight_ / 2.0 - (y - centreY_) / pixelSize();
}

// The corners may come in any order. A window with just a width or just a height is accepted; a
// single point is not, since it would make the height zero.
bool PxaView::zoomWindow(double x1, double y1, double x2, double y2) {
  double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
  if (!(w > 0 || h > 0) || !std::isfinite(w) || !std::isfinite(h)) return false;
  centreX_ = (x1 + x2) / 2;
  centreY_ = (y1 + y2) / 2;
  // The window fits whole: its height, or its width over the screen's proportions.
  height_ = std::max(h, w * pixelHeight_ / pixelWidth_);
  return true;
}

bool PxaView::zoomScale(double factor) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(factor > 0) || !std::isfinite(factor)) return false;
  // A larger factor shows less of the drawing: a height of 50 scaled by 2 becomes 25.
  height_ /= factor;
  return true;
}

void PxaView::pan(double dx, double dy) { setCentre(centreX_ + dx, centreY_ + dy); }

// Both coordinates are taken or neither, so one bad number can't leave half a move.
void PxaView::setCentre(double x, double y) {
  if (std::isfinite(x) && std::isfinite(y)) {
    centreX_ = x;
    centreY_ = y;
  }
}

bool PxaView::setHeight(double height) {
  if (!(height > 0) || !std::isfinite(height)) return false;
  height_ = height;
  return true;
}

bool PxaView::setPixelSize(int width, int height) {
  if (width < 1 || height < 1) return false;
  pixelWidth_ = width;
  pixelHeight_ = height;
  return true;
}

namespace {

// The variables read and set the view of the document current at the time.
bool bindViewVariables() {
  pxaBindSysVar(L"VIEWCTR",
                {[](resbuf& v) {
                   const PxaView& view = pxaCurrentView();
                   v.resval.rpoint[0] = view.centreX();
                   v.resval.rpoint[1] = view.centreY();
                   v.resval.rpoint[2] = 0;
                   return true;
                 },
                 [](const resbuf& v) {
                   PxaView& view = pxaCurrentView();
                   view.setCentre(v.resval.rpoint[0], v.resval.rpoint[1]);
                   return true;
                 }},
                true);
  pxaBindSysVar(L"VIEWSIZE",
                {[](resbuf& v) {
                   const PxaView& view = pxaCurrentView();
                   v.resval.rreal = view.height();
                   return true;
                 },
                 [](const resbuf& v) {
                   PxaView& view = pxaCurrentView();
                   // Passes on the refusal of a height that is not positive.
                   return view.setHeight(v.resval.rreal);
                 }},
                true);
  pxaBindSysVar(L"SCREENSIZE",
                {[](resbuf& v) {
                   const PxaView& view = pxaCurrentView();
                   v.resval.rpoint[0] = view.pixelWidth();
                   v.resval.rpoint[1] = view.pixelHeight();
                   v.resval.rpoint[2] = 0;
                   return true;
                 },
                 [](const resbuf& v) {
                   PxaView& view = pxaCurrentView();
                   // Fractions of a pixel are cut off, so 800.9 counts as 800 and 0.5 is refused
                   // as 0.
                   return view.setPixelSize(static_cast<int>(v.resval.rpoint[0]),
                                            static_cast<int>(v.resval.rpoint[1]));
                 }},
                true);
  return true;
}

// Initialising this constant runs the bindings during static initialisation, with no call needed
// elsewhere.
const bool gBound = bindViewVariables();

}  // namespace

// Needs a current document. The reference is to that document's own view, so it should be fetched
// again after the document changes.
PxaView& pxaCurrentView() { return acDocManager->curDocument()->view(); }

Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport*) {
  if (!view || !(view->height() > 0) || !(view->width() > 0)) return Acad::eInvalidInput;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Starts from the drawing's present view, so settings not assigned below keep their values.
  AcDbActiveView active = db ? acdbActiveView(db) : AcDbActiveView();
  active.direction = view->viewDirection();
  active.target = view->target();
  active.twist = view->viewTwist();
  active.lensLength = view->lensLength();
  if (db) {
    // The drawing comes first: if it refuses, the function returns before the host's view has
    // moved.
    if (Acad::ErrorStatus es = acdbSetActiveView(db, active); es != Acad::eOk) return es;
  }
  // The record's centre point counts from its target: target (100, 200) and centre (10, -20) give
  // (110, 180).
  const AcGePoint2d centre(active.target.x + view->centerPoint().x,
                           active.target.y + view->centerPoint().y);
  // zoomWindow takes corners, so half the width and height are laid off on both sides. It also
  // raises the height where the width needs it.
  pxaCurrentView().zoomWindow(centre.x - view->width() / 2, centre.y - view->height() / 2,
                              centre.x + view->width() / 2, centre.y + view->height() / 2);
  return Acad::eOk;
}
