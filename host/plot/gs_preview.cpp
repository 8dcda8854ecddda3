/*
 * Turns mouse input on a preview control into changes of a camera setting, and redraws a block
 * definition from that setting. The control owns the view, and the view points back to the control
 * as its frame, so init must run before the mouse has an effect. Each change to the view only
 * clears its valid flag; update then draws the picture and hands a copy to the frame. Several
 * changes can therefore share one redraw, but none appears until update is called.
 */
#include "host/plot/gs_preview.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/visualstyle.h"
#include "host/ge/trans.h"
#include "host/plot/drawingpicture.h"
#include "host/win/dialog.h"

namespace {

constexpr int kDefaultWidth = 200, kDefaultHeight = 160;
constexpr double kPoleMargin = 1e-3;  // radians kept between the view and the poles
constexpr double kWheelNotch = 120;
constexpr double kZoomPerNotch = 1.25;

// Guards against normalizing a zero vector, as when camera and target coincide.
AcGeVector3d unitOr(const AcGeVector3d& v, const AcGeVector3d& fallback) {
  return v.isZeroLength() ? fallback : v.normal();
}

// The view's horizontal axis in world coordinates: the display x axis of the direction.
AcGeVector3d horizontalAxis(const AcGeVector3d& direction) {
  // The inverse matrix takes display axes back to the world, so the display's x axis comes out as
  // a world vector.
  const AcGeMatrix3d toWorld = worldToDisplay(direction, AcGePoint3d()).inverse();
  AcGeVector3d axis = AcGeVector3d::kXAxis;
  return axis.transformBy(toWorld);
}

// The display's name for a shade mode.
const wchar_t* shadeName(AcPlShadeMode shade) {
  // Wireframe leaves the switch to share the final return, which also covers a value outside the
  // enumeration.
  switch (shade) {
    case AcPlShadeMode::kHidden: return L"Hidden";
    case AcPlShadeMode::kFlat: return L"Realistic";
    case AcPlShadeMode::kConceptual: return L"Conceptual";
    case AcPlShadeMode::kWireframe: break;
  }
  return L"Wireframe";
}

}  // namespace

AcPlShadeMode acgsShadeOfInMemoryStyle(int type) {
  // Every type but the realistic one, the basic style included, shades as wireframe.
  return type == kAcGsRealisticStyle ? AcPlShadeMode::kFlat : AcPlShadeMode::kWireframe;
}

void OrbitGadget::fit(int width, int height) {
  center_ = {width / 2, height / 2};
  // A 200 x 160 window gives a radius of 64. The minimum of 1 keeps angles from dividing by zero
  // in a tiny window.
  radius_ = std::max(1, int(0.4 * std::min(width, height)));
}

void OrbitGadget::angles(const CPoint& from, const CPoint& to, double& yaw, double& pitch) const {
  // The diameter is worth pi: with a radius of 64, a drag of 64 pixels turns the view a quarter
  // turn. Window y grows downward, so a drag down gives a positive pitch.
  const double perPixel = std::numbers::pi / (2.0 * radius_);
  yaw = -(to.x - from.x) * perPixel;
  pitch = (to.y - from.y) * perPixel;
}

AcGeVector3d acgsOrbitDirection(const AcGeVector3d& direction, double yaw, double pitch) {
  AcGeVector3d turned = unitOr(direction, AcGeVector3d::kZAxis);
  // Yaw comes first because it leaves the elevation unchanged, and the pitch axis below must
  // belong to the direction already turned.
  turned.rotateBy(yaw, AcGeVector3d::kZAxis);
  // With no pitch the clamp is skipped, so a purely horizontal drag does not pull a view from
  // straight above off the pole.
  if (pitch == 0) return turned.normal();
  // Pitch measured from the XY plane, kept short of straight up and straight down.
  const double elevation = std::asin(std::clamp(turned.z, -1.0, 1.0));
  const double limit = std::numbers::pi / 2 - kPoleMargin;
  // From 80 degrees up, a pitch of 20 stops at about 89.94 degrees and not at 100, where the view
  // would have passed over the pole.
  const double wanted = std::clamp(elevation + pitch, -limit, limit);
  const AcGeVector3d axis = horizontalAxis(turned);
  // A positive turn about the horizontal axis lowers the direction, hence the minus sign.
  turned.rotateBy(-(wanted - elevation), axis);
  return turned.normal();
}

void acgsFitField(const AcGeVector3d& direction, const AcGePoint3d& min, const AcGePoint3d& max,
                  double& width, double& height) {
  const AcGeMatrix3d toDisplay = worldToDisplay(direction, AcGePoint3d());
  // Starting far outside in both directions lets the first corner set all four limits.
  double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of the corner number choose max over min for x, y and z; corner 5 is max.x,
    // min.y, max.z. All eight are needed because in a slanted view any of them can be outermost.
    AcGePoint3d p(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                  corner & 4 ? max.z : min.z);
    p.transformBy(toDisplay);
    lo[0] = std::min(lo[0], p.x), hi[0] = std::max(hi[0], p.x);
    lo[1] = std::min(lo[1], p.y), hi[1] = std::max(hi[1], p.y);
  }
  width = hi[0] - lo[0];
  height = hi[1] - lo[1];
}

// The camera setting and style survive. With the block id null, the next update takes the picture
// away from the frame.
void AcGsView::eraseAll() {
  database_ = nullptr;
  block_ = AcDbObjectId();
  blockName_.Empty();
  valid_ = false;
}

void AcGsView::setView(const AcGePoint3d& position, const AcGePoint3d& target,
                       const AcGeVector3d& up, double fieldWidth, double fieldHeight,
                       Projection projection) {
  // Only the size of the field counts, so negative widths and heights are accepted as positive.
  setting_ = {position, target, up, std::fabs(fieldWidth), std::fabs(fieldHeight),
              projection == kParallel};
  valid_ = false;
}

void AcGsView::zoomExtents(const AcGePoint3d& min, const AcGePoint3d& max) {
  // Moving camera and target by the same amount keeps both direction and distance.
  const AcGeVector3d offset = setting_.position - setting_.target;
  const AcGePoint3d middle = min + (max - min) / 2;
  setting_.target = middle;
  setting_.position = middle + offset;
  acgsFitField(offset, min, max, setting_.fieldWidth, setting_.fieldHeight);
  valid_ = false;
}

// Keeps the record's database, id and name but not the record pointer itself. A view holds one
// block, so a second call replaces the first. The model is only tested for null.
bool AcGsView::add(const AcDbBlockTableRecord* drawable, AcGsModel* model) {
  if (!drawable || !model) return false;
  database_ = drawable->database();
  block_ = drawable->objectId();
  const wchar_t* name = nullptr;
  blockName_ = drawable->getName(name) == Acad::eOk && name ? name : L"";
  valid_ = false;
  return true;
}

void AcGsView::setVisualStyle(int inMemoryType) {
  inMemoryStyle_ = inMemoryType;
  // A drawing style takes precedence while its id is set, so it must be cleared for the in-memory
  // type to count.
  style_ = AcDbObjectId();
  valid_ = false;
}

void AcGsView::setVisualStyle(AcDbObjectId style) {
  // The in-memory type is kept as the fallback for an id that cannot be opened.
  style_ = style;
  valid_ = false;
}

AcPlShadeMode AcGsView::shadeMode() const {
  if (Opened<AcDbVisualStyle> style(style_, AcDb::kForRead); style) {
    switch (style->type()) {
      case AcDbVisualStyle::kHidden: return AcPlShadeMode::kHidden;
      case AcDbVisualStyle::kRealistic: return AcPlShadeMode::kFlat;
      case AcDbVisualStyle::kConceptual: return AcPlShadeMode::kConceptual;
      default: return AcPlShadeMode::kWireframe;
    }
  }
  return acgsShadeOfInMemoryStyle(inMemoryStyle_);
}

CString AcGsView::styleName() const {
  if (Opened<AcDbVisualStyle> style(style_, AcDb::kForRead); style)
    return acdbVisualStyleName(style->type());
  // Basic needs its own test because it shades as wireframe and would otherwise be shown under
  // that name.
  return inMemoryStyle_ == kAcGsBasicStyle ? L"Basic" : shadeName(shadeMode());
}

void AcGsView::orbit(double yaw, double pitch) {
  const AcGeVector3d offset = setting_.position - setting_.target;
  // A camera sitting on its target gets a distance of 1, so that it ends up with a usable
  // direction.
  const double distance = offset.isZeroLength() ? 1 : offset.length();
  setting_.position = setting_.target + acgsOrbitDirection(offset, yaw, pitch) * distance;
  valid_ = false;
}

void AcGsView::pan(int dxPixels, int dyPixels) {
  // Before the first picture there is no size from which to work out drawing units per pixel.
  if (picture_.width == 0 || picture_.height == 0) return;
  const AcPlPictureView shown = AcPlPictureView::fromWindow(
      AcGePoint2d(-setting_.fieldWidth / 2, -setting_.fieldHeight / 2),
      AcGePoint2d(setting_.fieldWidth / 2, setting_.fieldHeight / 2), int(picture_.width),
      int(picture_.height));
  const AcGeVector3d direction = setting_.position - setting_.target;
  const AcGeMatrix3d toWorld = worldToDisplay(direction, AcGePoint3d()).inverse();
  // The drawing follows the mouse: the target moves the other way.
  const AcGeVector3d move =
      AcGeVector3d(-dxPixels * shown.pixelSize(), dyPixels * shown.pixelSize(), 0)
          .transformBy(toWorld);
  // At 0.5 units a pixel, a drag 10 pixels right moves the target 5 units left on the display. The
  // camera moves along, so the direction stays.
  setting_.target += move;
  setting_.position += move;
  valid_ = false;
}

void AcGsView::zoom(double factor) {
  // Zero would divide by zero and a negative factor would turn the field inside out. A factor of 2
  // makes a field of 100 x 80 into 50 x 40; the camera stays put.
  if (factor <= 0) return;
  setting_.fieldWidth /= factor;
  setting_.fieldHeight /= factor;
  valid_ = false;
}

void AcGsView::update() {
  if (valid_ || !frame_) return;
  int width = kDefaultWidth, height = kDefaultHeight;
  if (auto* control = dynamic_cast<CGsPreviewCtrl*>(frame_)) control->pictureSize(width, height);
  drawInto(width, height);
  // Set even when rendering failed, so a failed picture is not tried again until something
  // changes.
  valid_ = true;
  ++updates_;
  if (block_.isNull()) {
    frame_->SetPicture(nullptr, CString());
    return;
  }
  const AcGeVector3d d = unitOr(setting_.position - setting_.target, AcGeVector3d::kZAxis);
  CString name;
  name.Format(L"block %ls, %ls, from %.3g,%.3g,%.3g", blockName_.GetString(),
              styleName().GetString(), d.x, d.y, d.z);
  // The frame gets its own copy, which later drawing into picture_ cannot alter.
  frame_->SetPicture(std::make_shared<const AcGiPicture>(picture_), name);
}

void AcGsView::drawInto(int width, int height) {
  picture_.width = std::uint32_t(width);
  picture_.height = std::uint32_t(height);
  // White pixels come first, so an early return or a failed render still leaves a picture of the
  // full size.
  picture_.pixels.assign(std::size_t(width) * height, 0xFFFFFFFF);
  // Gives up only when both sides of the field are zero; a flat box seen edge on, say 10 x 0, is
  // still drawn.
  if (!database_ || block_.isNull() || setting_.fieldWidth <= 0 && setting_.fieldHeight <= 0)
    return;
  AcPlDrawingPicture drawing(database_, block_);
  AcPlModelView seen;
  seen.view.direction = unitOr(setting_.position - setting_.target, AcGeVector3d::kZAxis);
  seen.view.target = setting_.target;
  seen.view.perspective = !setting_.parallel;
  seen.shade = shadeMode();
  seen.faceEdges = seen.shade == AcPlShadeMode::kConceptual;
  drawing.setModelView(seen);
  // Display coordinates have their origin at the target.
  const double halfWidth = std::max(setting_.fieldWidth, 1e-9) / 2,
               halfHeight = std::max(setting_.fieldHeight, 1e-9) / 2;
  // The half sizes have a tiny minimum, so a side of zero still spans a window.
  const AcPlPictureView view = AcPlPictureView::fromWindow(
      AcGePoint2d(-halfWidth, -halfHeight), AcGePoint2d(halfWidth, halfHeight), width, height);
  AcPlPictureOptions options;
  options.showLineweights = false;
  std::vector<std::uint32_t> pixels;
  // The count is checked so that the pixels always agree with the stored width and height.
  if (drawing.render(view, pixels, options) == Acad::eOk &&
      pixels.size() == picture_.pixels.size())
    picture_.pixels = std::move(pixels);
}

CGsPreviewCtrl::CGsPreviewCtrl() = default;
CGsPreviewCtrl::~CGsPreviewCtrl() = default;

BOOL CGsPreviewCtrl::SubclassDlgItem(int id, CDialog* parent) {
  WindowState* state = parent ? parent->control(id) : nullptr;
  if (!state) return FALSE;
  attach(state);
  return TRUE;
}

void CGsPreviewCtrl::init(bool createModel) {
  view_ = std::make_unique<AcGsView>();
  // The back pointer lets update reach the control, and update does nothing without it. Calling
  // init again destroys the previous view, so pointers from view() must be fetched anew.
  view_->frame_ = this;
  if (createModel) model_ = std::make_unique<AcGsModel>();
  int width = 0, height = 0;
  pictureSize(width, height);
  gadget_.fit(width, height);
}

void CGsPreviewCtrl::erase() {
  if (!view_) return;
  view_->eraseAll();
  // The update makes the frame drop its picture at once.
  view_->update();
}

void CGsPreviewCtrl::pictureSize(int& width, int& height) const {
  CRect placed;
  if (m_hWnd) GetWindowRect(&placed);
  // Each side falls back to its default separately when the window is missing or has no extent.
  width = placed.Width() > 0 ? placed.Width() : kDefaultWidth;
  height = placed.Height() > 0 ? placed.Height() : kDefaultHeight;
}

void CGsPreviewCtrl::OnLButtonDown(const CPoint& point) {
  drag_ = Drag::kOrbit;
  last_ = point;
  int width = 0, height = 0;
  pictureSize(width, height);
  // The gadget is fitted again at each press, since the control may have changed size since init.
  gadget_.fit(width, height);
}

void CGsPreviewCtrl::OnMButtonDown(const CPoint& point) {
  drag_ = Drag::kPan;
  last_ = point;
}

void CGsPreviewCtrl::OnMouseMove(const CPoint& point) {
  if (!view_ || drag_ == Drag::kNone) return;
  if (drag_ == Drag::kOrbit) {
    double yaw = 0, pitch = 0;
    gadget_.angles(last_, point, yaw, pitch);
    view_->orbit(yaw, pitch);
  } else {
    view_->pan(point.x - last_.x, point.y - last_.y);
  }
  // Each move is measured from the previous one, so the turns and shifts add up over the drag.
  last_ = point;
  view_->update();
}

void CGsPreviewCtrl::OnButtonUp() { drag_ = Drag::kNone; }

void CGsPreviewCtrl::OnMouseWheel(int delta) {
  if (!view_ || delta == 0) return;
  // Dividing by a floating-point notch keeps partial notches: 240 zooms by 1.5625, 60 by about
  // 1.118 and -120 by 0.8.
  view_->zoom(std::pow(kZoomPerNotch, delta / kWheelNotch));
  view_->update();
}
