/*
 * Lets the user place a north arrow, an arc-length dimension and a tree label by dragging them.
 * Each run builds an entity outside the drawing and calls drag, whose sampler moves it with the
 * cursor; the entity is then appended or dropped. The samplers report no change when the input
 * equals the value in draftingMemory, which outlives the jig. That is why run applies the last
 * acquired input once more after an accepted drag: the sampler may have left the entity where it
 * was. The jig owns the entity until it is moved into appendOrDelete.
 */
#include "pxa/checks/drafting/drafting_jigs.h"

#include <cmath>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/ed/entsel.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/text_styles.h"
#include "pxa/checks/drafting/drafting_memory.h"

namespace pxa {
namespace {

// At scale 1000 the block is scaled by 2, at scale 500 by 1.
constexpr double kArrowSizePerScale = 2.0 / 1000;
constexpr double kQuarterTurn = M_PI / 2;

// The fixed dimension variables of the arc-length dimension.
struct FixedDimVar {
  AcDbDimVar var;
  // Holds a character code for dimdsep; text is null in every row except that of dimpost.
  double number;
  const wchar_t* text;
};
// With dimscale at 1 the sizes derived from the text height are drawn as they are, not multiplied
// again.
constexpr FixedDimVar kFixedDimVars[] = {
    {AcDbDimVar::dimcen, 0, nullptr},   {AcDbDimVar::dimsah, 0, nullptr},
    {AcDbDimVar::dimsd1, 0, nullptr},   {AcDbDimVar::dimsd2, 0, nullptr},
    {AcDbDimVar::dimdsep, L'.', nullptr}, {AcDbDimVar::dimscale, 1.0, nullptr},
    {AcDbDimVar::dimlfac, 1.0, nullptr}, {AcDbDimVar::dimexe, 0, nullptr},
    {AcDbDimVar::dimexo, 0, nullptr},   {AcDbDimVar::dimdec, 2, nullptr},
    {AcDbDimVar::dimtih, 0, nullptr},   {AcDbDimVar::dimtix, 1, nullptr},
    {AcDbDimVar::dimtoh, 0, nullptr},   {AcDbDimVar::dimtad, 1, nullptr},
    {AcDbDimVar::dimzin, 8, nullptr},   {AcDbDimVar::dimtmove, 0, nullptr},
    {AcDbDimVar::dimlunit, 2, nullptr}, {AcDbDimVar::dimpost, 0, L""},
    {AcDbDimVar::dimalt, 0, nullptr},
};

// The variables that follow the text height h: h times the factor.
struct HeightDimVar {
  AcDbDimVar var;
  double factor;
};
// For h = 3.5 these give a text of 3.5, a gap of 0.875, a dimdle of 0.035 and arrows of 2.8.
constexpr HeightDimVar kHeightDimVars[] = {
    {AcDbDimVar::dimtxt, 1.0},
    {AcDbDimVar::dimgap, 0.25},
    {AcDbDimVar::dimdle, 0.01},
    {AcDbDimVar::dimasz, 0.8},
};

// A sampled point: no change when it is the jig type's last one, else remembered. The point is
// given either way: the drag's answer is placed even when no sample moved the entity there.
AcEdJig::DragStatus samplePoint(AcEdJig& jig, AcGePoint3d& last, AcGePoint3d& point) {
  jig.setSpecialCursorType(AcEdJig::kCrosshair);
  jig.setUserInputControls(kJigInput);
  const AcEdJig::DragStatus status = jig.acquirePoint(point);
  // Keywords, Enter and cancel go back unchanged so that drag can end with them; the remembered
  // point is not touched.
  if (status != AcEdJig::kNormal) return status;
  if (point.isEqualTo(last)) return AcEdJig::kNoChange;
  last = point;
  return AcEdJig::kNormal;
}

// The entity appended to the current space and closed; deleted when it cannot be appended.
void appendOrDelete(std::unique_ptr<AcDbEntity> entity) {
  // Once appended, the entity belongs to the database and must be closed, not deleted, so the
  // pointer is released only on success. On failure the unique_ptr still owns it and deletes it on
  // return.
  if (M_Append(entity.get())) entity.release()->close();
}

CString numberFormat(int decimals) {
  CString format;
  // The doubled percent sign prints one, so 2 decimals give "%.2f", which turns 12.346 into 12.35.
  format.Format(L"%%.%df", decimals);
  return format;
}

CString formatLength(int decimals, double length) {
  CString text;
  text.Format(numberFormat(decimals).GetString(), length);
  return text;
}

}  // namespace

void setArcDimensionVariables(AcDbDimension& dimension, AcDbObjectId textStyle, double h) {
  dimension.setDimtxsty(textStyle);
  dimension.setDimblk(AcDbObjectId::kNull);
  for (const FixedDimVar& fixed : kFixedDimVars)
    dimension.setDimValue(fixed.var, {fixed.number, fixed.text ? fixed.text : L"", {}});
  // The two tables share no variable, so a later change of height can call this function alone
  // without disturbing the fixed values.
  setArcDimensionHeight(dimension, h);
}

void setArcDimensionHeight(AcDbDimension& dimension, double h) {
  for (const HeightDimVar& follows : kHeightDimVars)
    dimension.setDimValue(follows.var, {follows.factor * h, L"", {}});
}

TreeLeader treeLeader(const AcGePoint2d& from, const AcGePoint3d& q, double w, double h) {
  // The underline overhangs the text by 5% of its width at each end. With q at (10, 10), w = 20
  // and h = 4 it runs from (9, 8) to (31, 8); from (0, 0) the left end is nearer, so the leader
  // goes there first. A tie also goes left.
  const AcGePoint2d left(q.x - 0.05 * w, q.y - 0.5 * h), right(q.x + 1.05 * w, q.y - 0.5 * h);
  const bool leftNearer = from.distanceTo(left) <= from.distanceTo(right);
  return {{from, leftNearer ? left : right, leftNearer ? right : left}};
}

// --- the north arrow ---

AcEdJig::DragStatus CompassJig::sampler() {
  DraftingMemory& memory = draftingMemory();
  if (m_stage == kPosition) {
    const DragStatus status = samplePoint(*this, memory.compassPoint, m_point);
    if (status == kNormal) m_reference->setPosition(m_point);
    return status;
  }
  setSpecialCursorType(kCrosshair);
  setUserInputControls(kJigInput);
  const DragStatus status = acquireAngle(m_angle, m_reference->position());
  if (status != kNormal) return status;
  // m_angle already holds the new angle here, so run can use it even when the arrow was not
  // turned.
  if (m_angle == memory.compassAngle) return kNoChange;
  memory.compassAngle = m_angle;
  m_reference->setRotation(m_angle - kQuarterTurn);
  return kNormal;
}

void CompassJig::run() {
  const CString layer = M_GetLayerText(L"TX-TUK", 1);
  int scale = 1000;
  if (!M_GetPageScale(scale)) return;
  AcDbObjectId block;
  if (!M_GetLibBlock(L"system", L"指北针", block)) return;
  m_reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block);
  const double size = scale * kArrowSizePerScale;
  m_reference->setScaleFactors(AcGeScale3d(size, size, size));
  m_reference->setRotation(0);
  m_reference->setDatabaseDefaults();
  m_reference->setLayer(layer.GetString());

  m_stage = kPosition;
  setDispPrompt(kCompassPosition);
  // Enter ends the command here as well as cancel: a position has no default.
  if (drag() != kNormal) {
    m_reference.reset();
    return;
  }
  // The second drag measures its angle from this position, so it must be set first.
  m_reference->setPosition(m_point);
  m_stage = kDirection;
  setDispPrompt(kCompassDirection);
  const DragStatus status = drag();
  // Enter takes the default of 90 degrees, which is rotation 0, and undoes any turn the sampler
  // made while the cursor moved.
  m_reference->setRotation(status == kNormal ? m_angle - kQuarterTurn : 0);
  if (status != kNormal && status != kNull) {
    m_reference.reset();
    return;
  }
  m_stage = kAccepted;
  appendOrDelete(std::move(m_reference));
}

// --- the arc-length dimension ---

AcEdJig::DragStatus DimArcLenJig::sampler() {
  // The order matters: run takes kKW1 as H, the text height, and kKW2 as P, the decimals.
  setKeywordList(L"H P");
  const DragStatus status = samplePoint(*this, draftingMemory().arcPoint, m_lastPoint);
  if (status == kNormal) placeText(m_lastPoint);
  return status;
}

void DimArcLenJig::placeText(const AcGePoint3d& point) {
  m_dimension->setArcPoint(point);
  m_dimension->setTextPosition(point);
}

void DimArcLenJig::run() {
  const CString layer = M_GetLayerText(L"DM-DIM", 1);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);

  ads_name picked;
  ads_point pick;
  AcDbObjectId id;
  if (acedEntSel(kPickArc, picked, pick) != RTNORM || acdbGetObjectId(id, picked) != Acad::eOk)
    return;
  AcGePoint3d start, end;
  double length = 0;
  AcGePoint2d centre, middle;
  {
    // The inner block closes the curve before the drag starts; from then on only the copied points
    // and length are used. If any query fails, the run ends before a dimension exists.
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    double radius = 0, endParam = 0;
    if (!curve || !M_GetArcPlineCenPt(curve.get(), centre, middle, radius, 0) ||
        curve->getStartPoint(start) != Acad::eOk || curve->getEndPoint(end) != Acad::eOk ||
        curve->getEndParam(endParam) != Acad::eOk ||
        curve->getDistAtParam(endParam, length) != Acad::eOk)
      return;
  }
  // The formatted length replaces the angle that such a dimension would otherwise show. The start
  // point doubles as the arc point until the first placement.
  m_dimension = std::make_unique<AcDb3PointAngularDimension>(
      AcGePoint3d(centre.x, centre.y, 0), start, end, start,
      formatLength(m_precision, length).GetString());
  m_dimension->setHorizontalRotation(0);
  m_dimension->useSetTextPosition();
  setArcDimensionVariables(*m_dimension, style, m_textHeight);
  m_dimension->setDatabaseDefaults();
  m_dimension->setLayer(layer.GetString());

  setDispPrompt(kArcDimensionPlace);
  // A keyword changes the dimension and starts another drag with it; any other result ends the
  // loop.
  for (;;) {
    const DragStatus status = drag();
    if (status == kKW1) {
      double height = m_textHeight;
      // If this prompt fails, the whole placement is given up and the dimension is dropped.
      if (!M_GetDist(kArcTextHeight, m_textHeight, height, 0)) break;
      m_textHeight = height;
      setArcDimensionHeight(*m_dimension, m_textHeight);
    } else if (status == kKW2) {
      int decimals = m_precision;
      if (!M_GetInt(kArcDecimals, m_precision, decimals, 0)) break;
      m_precision = decimals;
      // The length is plain text in the dimension, so new decimals show only once the string is
      // rebuilt.
      m_dimension->setDimensionText(formatLength(m_precision, length).GetString());
    } else {
      if (status == kNormal) placeText(m_lastPoint);
      // Enter also accepts, leaving the dimension where it last stood.
      if (status == kNormal || status == kNull) appendOrDelete(std::move(m_dimension));
      break;
    }
  }
  // Already empty after an append; on the other ways out this deletes the dimension.
  m_dimension.reset();
}

// --- the tree label ---

AcEdJig::DragStatus TxtDimJig::sampler() {
  const DragStatus status = samplePoint(*this, draftingMemory().treePoint, m_point);
  if (status == kNormal) placeText();
  return status;
}

void TxtDimJig::placeText() {
  // Centres the text over the cursor and lifts it by half its height. With the point at (100, 50),
  // width 20 and height 4, the text starts at (90, 52), and treeLeader's underline then falls at y
  // = 50, level with the cursor.
  m_text->setPosition(AcGePoint3d(m_point.x - m_textWidth / 2, m_point.y + m_height / 2, 0));
}

void TxtDimJig::run() {
  ads_name picked;
  ads_point pick;
  AcDbObjectId id;
  if (acedEntSel(kPickTree, picked, pick) != RTNORM || acdbGetObjectId(id, picked) != Acad::eOk) {
    m_goOn = 0;
    return;
  }
  CString name;
  AcGePoint3d from;
  {
    Opened<AcDbBlockReference> tree(id, AcDb::kForRead);
    if (!tree) return;
    Opened<AcDbBlockTableRecord> block(tree->blockTableRecord(), AcDb::kForRead);
    if (!block) return;
    name = M_GetTableName(block.get());
    from = tree->position();
  }
  m_leaderStart = AcGePoint2d(from.x, from.y);
  m_text = std::make_unique<AcDbText>();
  m_text->setDatabaseDefaults();
  m_text->setPosition(from);
  m_text->setTextString(name.GetString());
  m_text->setHeight(m_height);
  m_text->setRotation(0);
  m_text->setWidthFactor(1);
  if (!m_style.isNull()) m_text->setTextStyle(m_style);
  m_text->setLayer(m_layer.GetString());
  m_textWidth = M_GetTextLen(name, L"", L"DIMST", 1.0, m_height);

  setDispPrompt(L"\n输入位置点:");
  const DragStatus status = drag();
  // Only cancel drops the label; Enter keeps the text at its last position.
  if (status == kCancel) {
    m_text.reset();
    return;
  }
  if (status == kNormal) placeText();
  // Read before the text is handed over, because m_text is empty after the move.
  const AcGePoint3d q = m_text->position();
  appendOrDelete(std::move(m_text));
  const TreeLeader leader = treeLeader(m_leaderStart, q, m_textWidth, m_height);
  auto line = std::make_unique<AcDbPolyline>();
  for (unsigned int i = 0; i < 3; ++i) line->addVertexAt(i, leader.points[i]);
  line->setElevation(0);
  line->setDatabaseDefaults();
  line->setConstantWidth(0);
  line->setLayer(m_layer.GetString());
  appendOrDelete(std::move(line));
}

}  // namespace pxa
