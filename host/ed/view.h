// The drawing view: the window of the drawing that the screen (or a picture) shows.
#pragma once

#include "host/base/status.h"

class AcDbViewTableRecord;
class AcDbViewport;

// A view looks down on the XY plane of the world: its centre, its height in drawing units and
// the size in pixels of the area that shows it. Pixel rows grow downward from the top-left.
class PxaView {
 public:
  PxaView() = default;
  PxaView(double centreX, double centreY, double height, int pixelWidth, int pixelHeight);

  double centreX() const { return centreX_; }
  double centreY() const { return centreY_; }
  double height() const { return height_; }
  double width() const { return height_ * pixelWidth_ / pixelHeight_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  // Drawing units per pixel.
  double pixelSize() const { return height_ / pixelHeight_; }

  void pixelToWorld(double px, double py, double& x, double& y) const;
  void worldToPixel(double x, double y, double& px, double& py) const;

  // Shows the window of two corners whole, centred (false for a window without area).
  bool zoomWindow(double x1, double y1, double x2, double y2);
  // Magnifies by a factor (2 shows half as much); false for a factor that is not positive.
  bool zoomScale(double factor);
  void pan(double dx, double dy);
  void setCentre(double x, double y);
  // false for a height that is not positive.
  bool setHeight(double height);
  // false for a size below one pixel.
  bool setPixelSize(int width, int height);

 private:
  double centreX_ = 210, centreY_ = 148.5, height_ = 297;
  int pixelWidth_ = 2000, pixelHeight_ = 1500;
};

// The view of the current drawing; VIEWCTR, VIEWSIZE and SCREENSIZE read it.
PxaView& pxaCurrentView();

// Makes the view record the current view: its centre (from its target) and height (taller when
// its width needs it on the screen) in the host's view, its direction, target, twist and lens in
// the working drawing's. The host has one view, so the viewport is not used. eInvalidInput for no
// view or a view without height or width, else what setting the drawing's view answers.
Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport* viewport);
