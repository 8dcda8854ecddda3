#include "host/ed/view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/db/symbolrecords.h"
#include "host/ed/sysvars.h"

PxaView::PxaView(double centreX, double centreY, double height, int pixelWidth, int pixelHeight) {
  setCentre(centreX, centreY);
  setHeight(height);
  setPixelSize(pixelWidth, pixelHeight);
}

void PxaView::pixelToWorld(double px, double py, double& x, double& y) const {
  x = centreX_ + (px - pixelWidth_ / 2.0) * pixelSize();
  y = centreY_ - (py - pixelHeight_ / 2.0) * pixelSize();
}

void PxaView::worldToPixel(double x, double y, double& px, double& py) const {
  px = pixelWidth_ / 2.0 + (x - centreX_) / pixelSize();
  py = pixelHeight_ / 2.0 - (y - centreY_) / pixelSize();
}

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
  if (!(factor > 0) || !std::isfinite(factor)) return false;
  height_ /= factor;
  return true;
}

void PxaView::pan(double dx, double dy) { setCentre(centreX_ + dx, centreY_ + dy); }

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

// A read-only variable of the view's orientation.
template <class Fill>
void bindOrientationVariable(PxaView& view, const wchar_t* name, Fill fill) {
  pxaBindSysVar(name,
                {[&view, fill](resbuf& v) {
                   fill(view.orientation(), v);
                   return true;
                 },
                 nullptr},
                true);
}

void bindOrientation(PxaView& view) {
  using O = PxaViewOrientation;
  const auto point = [](const double(&p)[3], resbuf& v) {
    for (int i = 0; i < 3; ++i) v.resval.rpoint[i] = p[i];
  };
  bindOrientationVariable(view, L"TARGET", [point](const O& o, resbuf& v) { point(o.target, v); });
  bindOrientationVariable(view, L"VIEWDIR",
                          [point](const O& o, resbuf& v) { point(o.direction, v); });
  bindOrientationVariable(view, L"LENSLENGTH",
                          [](const O& o, resbuf& v) { v.resval.rreal = o.lensLength; });
  bindOrientationVariable(view, L"VIEWTWIST",
                          [](const O& o, resbuf& v) { v.resval.rreal = o.twist; });
  bindOrientationVariable(view, L"FRONTZ",
                          [](const O& o, resbuf& v) { v.resval.rreal = o.frontZ; });
  bindOrientationVariable(view, L"BACKZ", [](const O& o, resbuf& v) { v.resval.rreal = o.backZ; });
  bindOrientationVariable(
      view, L"VIEWMODE", [](const O& o, resbuf& v) { v.resval.rint = static_cast<short>(o.mode); });
}

void bindViewVariables(PxaView& view) {
  pxaBindSysVar(L"VIEWCTR",
                {[&view](resbuf& v) {
                   v.resval.rpoint[0] = view.centreX();
                   v.resval.rpoint[1] = view.centreY();
                   v.resval.rpoint[2] = 0;
                   return true;
                 },
                 [&view](const resbuf& v) {
                   view.setCentre(v.resval.rpoint[0], v.resval.rpoint[1]);
                   return true;
                 }},
                true);
  pxaBindSysVar(L"VIEWSIZE",
                {[&view](resbuf& v) {
                   v.resval.rreal = view.height();
                   return true;
                 },
                 [&view](const resbuf& v) { return view.setHeight(v.resval.rreal); }},
                true);
  pxaBindSysVar(L"SCREENSIZE",
                {[&view](resbuf& v) {
                   v.resval.rpoint[0] = view.pixelWidth();
                   v.resval.rpoint[1] = view.pixelHeight();
                   v.resval.rpoint[2] = 0;
                   return true;
                 },
                 [&view](const resbuf& v) {
                   return view.setPixelSize(static_cast<int>(v.resval.rpoint[0]),
                                            static_cast<int>(v.resval.rpoint[1]));
                 }},
                true);
  bindOrientation(view);
}

}  // namespace

PxaView& pxaCurrentView() {
  static PxaView view;
  static bool bound = false;
  if (!bound) {
    bound = true;
    bindViewVariables(view);
  }
  return view;
}

Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport*) {
  if (!view || !(view->height() > 0) || !(view->width() > 0)) return Acad::eInvalidInput;
  PxaView& current = pxaCurrentView();
  const AcGePoint3d target = view->target();
  const AcGeVector3d direction = view->viewDirection();
  current.zoomWindow(target.x + view->centerPoint().x - view->width() / 2,
                     target.y + view->centerPoint().y - view->height() / 2,
                     target.x + view->centerPoint().x + view->width() / 2,
                     target.y + view->centerPoint().y + view->height() / 2);
  PxaViewOrientation orientation = current.orientation();
  orientation.target[0] = target.x;
  orientation.target[1] = target.y;
  orientation.target[2] = target.z;
  orientation.direction[0] = direction.x;
  orientation.direction[1] = direction.y;
  orientation.direction[2] = direction.z;
  orientation.lensLength = view->lensLength();
  orientation.twist = view->viewTwist();
  current.setOrientation(orientation);
  return Acad::eOk;
}
