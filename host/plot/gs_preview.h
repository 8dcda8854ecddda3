// The graphics preview control: a dialog's static control made a live view of block definitions,
// drawn as the host draws pictures, with an orbit gadget. The user orbits by dragging with the
// left button, pans with the middle button and zooms with the wheel; the frame shows the picture
// of the view and names it (block, visual style, direction) for those who describe the dialog.
#pragma once

#include <memory>
#include <vector>

#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "host/gi/picture_file.h"
#include "host/plot/picture.h"
#include "host/win/controls_basic.h"

class AcDbBlockTableRecord;
class AcDbDatabase;
class CDialog;

// The visual styles a view makes in memory, by the graphics system's type numbers.
enum AcGsInMemoryStyle : int { kAcGsBasicStyle = 7, kAcGsRealisticStyle = 8 };

// How an in-memory style or a drawing's style of that type shades, and the name it shows under.
AcPlShadeMode acgsShadeOfInMemoryStyle(int type);

// The orbit gadget: a circle in the middle of the window, 0.4 of its shorter side in radius. A
// drag turns the view: across the circle's diameter horizontally by a half turn about the
// world's z axis, vertically by a half turn about the view's horizontal axis.
class OrbitGadget {
 public:
  void fit(int width, int height);
  int radius() const { return radius_; }
  CPoint center() const { return center_; }
  // The turns (radians) a drag from one pixel to another asks for: yaw about z, pitch about the
  // view's horizontal axis (a drag down looks from higher up).
  void angles(const CPoint& from, const CPoint& to, double& yaw, double& pitch) const;

 private:
  CPoint center_;
  int radius_ = 1;
};

// The viewing direction (from the target toward the camera) turned by yaw about the world's z
// axis, then by pitch about the view's horizontal axis; a pitch that would pass the pole stops
// just short of it. `up` follows the turn.
AcGeVector3d acgsOrbitDirection(const AcGeVector3d& direction, double yaw, double pitch);

// What a view shows: the camera and target, the up vector and the field (drawing units).
struct AcGsViewSetting {
  AcGePoint3d position{0, 0, 1};
  AcGePoint3d target;
  AcGeVector3d up{0, 1, 0};
  double fieldWidth = 1;
  double fieldHeight = 1;
  bool parallel = true;
};

// The field that shows the box whole from the view's direction, its centre at the middle of the
// picture: the width and height of the box's corners projected on the view's plane.
void acgsFitField(const AcGeVector3d& direction, const AcGePoint3d& min, const AcGePoint3d& max,
                  double& width, double& height);

// The model a view draws its drawables with.
class AcGsModel {};

// The view of a preview control.
class AcGsView {
 public:
  enum Projection { kParallel, kPerspective };

  void eraseAll();
  void setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& up,
               double fieldWidth, double fieldHeight, Projection projection = kParallel);
  // Fits the field to the box seen from the view's direction, keeping the direction.
  void zoomExtents(const AcGePoint3d& min, const AcGePoint3d& max);
  // Draws the block definition (it stays in its database, which must outlive the view's use).
  bool add(const AcDbBlockTableRecord* drawable, AcGsModel* model);
  void invalidate() { valid_ = false; }
  // Draws the picture again when invalidated or changed, and hands it to the frame.
  void update();
  // An in-memory visual style of that type, or a drawing's visual style by its id.
  void setVisualStyle(int inMemoryType);
  void setVisualStyle(AcDbObjectId style);
  // The drawing's style the view uses; null for an in-memory style.
  AcDbObjectId visualStyle() const { return style_; }

  // What the mouse does: turns about the target, moves the field by pixels, zooms about the
  // middle (a factor above 1 brings the drawing closer).
  void orbit(double yaw, double pitch);
  void pan(int dxPixels, int dyPixels);
  void zoom(double factor);

  const AcGsViewSetting& setting() const { return setting_; }
  // The name the shown style goes by: the in-memory type's, or the drawing's style's.
  CString styleName() const;
  AcPlShadeMode shadeMode() const;
  bool isValid() const { return valid_; }
  int updates() const { return updates_; }  // pictures drawn so far
  const AcGiPicture& picture() const { return picture_; }

 private:
  friend class CGsPreviewCtrl;
  void drawInto(int width, int height);

  CStatic* frame_ = nullptr;
  AcGsViewSetting setting_;
  AcDbDatabase* database_ = nullptr;
  AcDbObjectId block_;
  CString blockName_;
  int inMemoryStyle_ = kAcGsBasicStyle;
  AcDbObjectId style_;
  bool valid_ = false;
  int updates_ = 0;
  AcGiPicture picture_;
};

// The control. The picture is as large as the control was placed (200 x 160 before it is).
class CGsPreviewCtrl : public CStatic {
 public:
  CGsPreviewCtrl();
  ~CGsPreviewCtrl() override;

  // Makes the parent's control `id` this preview; FALSE when it has no such control.
  BOOL SubclassDlgItem(int id, CDialog* parent);
  // Creates the view and, when asked, a model of its own.
  void init(bool createModel = true);
  AcGsView* view() { return view_.get(); }
  AcGsModel* model() { return model_.get(); }
  // Erases the view and drops the picture.
  void erase();
  OrbitGadget& gadget() { return gadget_; }

  // The mouse in the control's pixels.
  void OnLButtonDown(const CPoint& point);
  void OnMButtonDown(const CPoint& point);
  void OnMouseMove(const CPoint& point);
  void OnButtonUp();
  void OnMouseWheel(int delta);  // 120 a notch, away from the user positive

  // The picture's size in pixels.
  void pictureSize(int& width, int& height) const;

 private:
  enum class Drag { kNone, kOrbit, kPan };
  std::unique_ptr<AcGsView> view_;
  std::unique_ptr<AcGsModel> model_;
  OrbitGadget gadget_;
  Drag drag_ = Drag::kNone;
  CPoint last_;
};
