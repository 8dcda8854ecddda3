// The drafting jigs the main module's commands start: the north arrow, the arc-length dimension
// and the tree-species label. Each drags its entity with the cursor and appends it when placed.
#pragma once

#include <memory>

#include "host/base/cstring.h"
#include "host/db/blockreference.h"
#include "host/db/dimension.h"
#include "host/db/objectid.h"
#include "host/db/text.h"
#include "host/ed/jig.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"

namespace pxa {

// The prompts the jigs ask.
inline constexpr const wchar_t* kCompassPosition = L"\n指定指北针位置<退出>:";
inline constexpr const wchar_t* kCompassDirection = L"\n输入指北针方向<90.0>:";
inline constexpr const wchar_t* kPickArc = L"\n选择圆弧:";
inline constexpr const wchar_t* kArcDimensionPlace = L"\n输入位置点或[字体高度(H)/精度(P)]:";
inline constexpr const wchar_t* kArcTextHeight = L"输入字体高度";
inline constexpr const wchar_t* kArcDecimals = L"输入小数点后位数";
inline constexpr const wchar_t* kPickTree = L"\n选择树种:";

// The input the samplers accept: Enter, 3D points, the last point left as it is.
constexpr AcEdJig::UserInputControls kJigInput = static_cast<AcEdJig::UserInputControls>(
    AcEdJig::kNullResponseAccepted | AcEdJig::kDontUpdateLastPoint | AcEdJig::kAccept3dCoordinates);

// The shared update: the sampler has already changed the entity.
class DraftingJig : public AcEdJig {
 public:
  bool update() override { return true; }
};

// The block 指北针 of the library drawing "system" on the layer of key TX-TUK at the drawing
// scale's size (S·2/1000), dragged to its place, then turned: the rotation is the direction less
// a quarter turn, so 90 degrees (Enter) leaves it pointing up.
class CompassJig : public DraftingJig {
 public:
  enum Stage { kPosition, kDirection, kAccepted };
  DragStatus sampler() override;
  AcDbEntity* entity() const override { return m_reference.get(); }
  void run();

  int m_stage = kPosition;
  std::unique_ptr<AcDbBlockReference> m_reference;
  AcGePoint3d m_point;  // the last point and angle acquired
  double m_angle = 0;
};

// A three-point angular dimension over an arc (or a polyline's arc segment) showing the arc's
// length with the decimals asked; the options 字体高度(H) and 精度(P) change the text height
// and the decimals while it is dragged.
class DimArcLenJig : public DraftingJig {
 public:
  DragStatus sampler() override;
  AcDbEntity* entity() const override { return m_dimension.get(); }
  void run();

  double m_textHeight = 3.5;
  int m_precision = 2;
  std::unique_ptr<AcDb3PointAngularDimension> m_dimension;
  AcGePoint3d m_lastPoint;

 private:
  void placeText(const AcGePoint3d& point);
};

// The name of a picked tree block as a text dragged into place, underlined by a leader from the
// block; the continue flag turns 0 when no tree is picked.
class TxtDimJig : public DraftingJig {
 public:
  DragStatus sampler() override;
  AcDbEntity* entity() const override { return m_text.get(); }
  void run();

  AcDbObjectId m_style;
  double m_height = 3.5;
  CString m_layer;
  int m_goOn = 1;
  std::unique_ptr<AcDbText> m_text;
  AcGePoint2d m_leaderStart;
  double m_textWidth = 0;
  AcGePoint3d m_point;  // the last point acquired

 private:
  void placeText();
};

// The dimension variables of the arc-length dimension; those of the text height h follow it.
void setArcDimensionVariables(AcDbDimension& dimension, AcDbObjectId textStyle, double h);
void setArcDimensionHeight(AcDbDimension& dimension, double h);

// The leader of a tree label: from the block's point to the nearer end of the underline below
// the text at q (width w, height h), then to the other end.
struct TreeLeader {
  AcGePoint2d points[3];
};
TreeLeader treeLeader(const AcGePoint2d& from, const AcGePoint3d& q, double w, double h);

}  // namespace pxa
