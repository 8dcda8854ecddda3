// The building in plan: the world draw by regeneration and mode, the full plan in its order, the
// outlines, roof outlines, balconies, detail lines, fill, floor label and sunlight outline, and
// the proxy graphics.
#include <memory>
#include <vector>

#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/text.h"
#include "host/ge/matrix3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/mapper.h"
#include "host/gi/textstyle.h"
#include "host/gi/traits.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_parts.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace plandb {

namespace {

// Selection markers of the plan.
constexpr std::intptr_t kOutlineMarker = 0;
// The gaps 1, 4 and 7 are taken by the inner lines, the shadow and the green lines in
// building_plan_lines.cpp, and building_roofs.cpp uses numbers from 20. A new marker must differ
// from these to be told apart in a selection.
constexpr std::intptr_t kFillMarker = 2;
constexpr std::intptr_t kLabelMarker = 3;
constexpr std::intptr_t kRoofMarker = 5;
constexpr std::intptr_t kBalconyMarker = 6;
constexpr std::intptr_t kDetailMarker = 8;
constexpr std::intptr_t kSunlightMarker = 9;
constexpr Adesk::UInt16 kRed = 1;

constexpr double kStiltStorey = 2.1;  // a stilt floor higher than this is labelled "1+"
const wchar_t* const kLabelFont = L"宋体";

}  // namespace

// Returning true tells the host that the drawing is complete; returning false asks it to call the
// viewport draw as well, which is how the hidden and shaded views leave the plan out.
bool BuildingEntity::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!mode || mode->regenAbort()) return true;
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    case kAcGiSaveWorldDrawForProxy: break;
    case kAcGiHideOrShadeCommand: return false;
    // No plan is drawn here, but the texture mapping is set first: box projection, tiled both
    // ways, at scale 1.
    case kAcGiShadedDisplay: {
      AcGiMapper mapper;
      mapper.setProjection(AcGiMapper::kBox);
      mapper.setUTiling(AcGiMapper::kTile);
      mapper.setVTiling(AcGiMapper::kTile);
      mapper.setTransform(AcGeMatrix3d::scaling(1.0, AcGePoint3d::kOrigin));
      mode->subEntityTraits().setMapper(&mapper);
      return false;
    }
    // Other regeneration types draw nothing and ask for no viewport draw.
    default: return true;
  }
  AcDbVoidPtrArray none;  // with a context the builders draw and add nothing
  int windowLines = 0;
  M_GetViewBudLineWinFlg(0, windowLines);
  // Window-line mode comes before the dragging test, so it looks the same while the building is
  // being moved.
  if (windowLines == 1) {
    M_MakeWindowLine(mode);
    // While dragging, a reduced plan is drawn without fill, shadow, inner or green lines. The
    // sunlight outline is drawn in this branch only.
    makeOuterLine(mode, 0, none);
  } else if (mode->isDragging()) {
    makeBalconyLine(mode, none);
    makeOuterLine(mode, m_linewidth, none);
    if (m_showFloorFlg) makeText(mode, none);
    M_DrawRizhao(mode);
  } else {
    M_DrawPxaEnt(mode, none);
  }
  return true;
}

// Serves two uses: with a draw context the plan is drawn and pieces stays as it was; with a null
// context the parts are appended to pieces as new entities. The shadow is the exception, since
// M_DrawShadow does nothing without a context.
int BuildingEntity::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  assertReadEnabled();
  // Detail-line mode replaces the whole plan, so no fill, label or roof outline follows.
  if (m_showXtlineFlg) {
    if (m_xtPlines.empty())
      makeOuterLine(draw, 0, pieces);
    else
      M_DrawXTPline(draw, pieces);
    return 1;
  }
  // Areas go first and lines and label after them, so that the shadow and the solid fill do not
  // cover the linework. Both areas are left out while saveAs has m_saving set.
  if (m_showShadowFlg && !m_saving) makeShadow(draw, pieces);
  if (m_showSoildFlg && !m_saving) makeSolidHatch(draw, pieces);
  if (m_showInnerFlg) makeInnerLine(draw, pieces);
  if (m_showBalconyFlg) makeBalconyLine(draw, pieces);
  makeOuterLine(draw, m_linewidth, pieces);
  makeRoofLine(draw, pieces);
  if (m_showFloorFlg) makeText(draw, pieces);
  makeGreenLine(draw, pieces);
  return 1;
}

// The flag must be set only around this call: M_DrawPxaEnt reads it to keep shadow and fill out,
// and leaving it set would drop them from the normal display too.
void BuildingEntity::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) {
  m_saving = 1;
  saveAsProxy(*this, mode, st);
  m_saving = 0;
}

// With keepWidth the width argument is ignored and the source's widths stay, as the detail lines
// need. Without ownLinetype the copy keeps the linetype a new polyline starts with.
std::unique_ptr<AcDbPolyline> BuildingEntity::pieceCopy(const AcDbPolyline& source, double width,
                                                        bool ownLinetype, bool keepWidth) const {
  std::unique_ptr<AcDbPolyline> copy = building::copyOf(source);
  if (!keepWidth) copy->setConstantWidth(width);
  // Roof outlines store their height as thickness; the plan has to stay flat.
  copy->setThickness(0);
  if (ownLinetype) {
    copy->setLinetype(linetypeId());
    copy->setLinetypeScale(linetypeScale());
  }
  copy->setColor(color());
  return copy;
}

// With a context the copy lives only for this call; without one its ownership passes on to pieces.
// Colour and marker are set before the geometry because traits apply to what is drawn after them.
void BuildingEntity::drawCopy(AcGiWorldDraw* draw, const AcDbPolyline& source, std::intptr_t marker,
                              double width, bool ownLinetype, AcDbVoidPtrArray& pieces,
                              bool keepWidth) const {
  std::unique_ptr<AcDbPolyline> copy = pieceCopy(source, width, ownLinetype, keepWidth);
  if (!draw) {
    addPiece(pieces, std::move(copy));
    return;
  }
  draw->subEntityTraits().setTrueColor(color());
  draw->subEntityTraits().setSelectionMarker(marker);
  draw->geometry().pline(*copy);
}

// The array holds raw pointers, so from here on whoever receives pieces owns the entity and must
// delete it or add it to a database.
void BuildingEntity::addPiece(AcDbVoidPtrArray& pieces, std::unique_ptr<AcDbEntity> piece) const {
  takeOwnerLayer(*piece, *this);
  pieces.append(piece.release());
}

void BuildingEntity::makeOuterLine(AcGiWorldDraw* draw, double width,
                                   AcDbVoidPtrArray& pieces) const {
  if (draw) {
    for (const auto& pline : m_plines) drawCopy(draw, *pline, kOutlineMarker, width, true, pieces);
    return;
  }
  // The outer outline carries the building's values, each courtyard its mark.
  for (std::size_t i = 0; i < m_plines.size(); ++i) {
    // Uses pieceCopy rather than drawCopy because the extended data has to be attached before
    // addPiece hands the copy over.
    std::unique_ptr<AcDbPolyline> copy = pieceCopy(*m_plines[i], width, true);
    if (i == 0)
      addOutlineData(*copy);
    else
      M_AddXdata(copy.get(), L"inner", L"1");
    addPiece(pieces, std::move(copy));
  }
}

void BuildingEntity::makeRoofLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  for (const auto& pline : m_roofPlines) drawCopy(draw, *pline, kRoofMarker, 0, true, pieces);
}

// One outline stands for a whole group, so balconies repeated on several floors are not drawn on
// top of each other: groups 1, 1, 2 give two outlines. A record may have no outline.
void BuildingEntity::makeBalconyLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  building::forFirstOfGroups(m_balconys, [&](const BalconyParm& balcony) {
    if (balcony.outline) drawCopy(draw, *balcony.outline, kBalconyMarker, 0, false, pieces);
  });
}

// The 0 has no effect here, as the last argument keeps each line's stored width.
void BuildingEntity::M_DrawXTPline(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  for (const auto& line : m_xtPlines) drawCopy(draw, *line, kDetailMarker, 0, false, pieces, true);
}

// Returns 0 without outlines. The loops, balconies included, must all be appended before
// evaluateHatch, which works out the fill from them.
int BuildingEntity::makeSolidHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  if (m_plines.empty()) return 0;
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->setDatabaseDefaults();
  // Courtyards become holes by the hatch's nesting.
  for (const auto& pline : m_plines) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    // Outlines with fewer than 3 vertices yield no ring and are left out of the fill.
    if (getPlinePts(pline.get(), points, bulges))
      hatch->appendLoop(AcDbHatch::kExternal, points, bulges);
  }
  if (m_showBalconyFlg) M_AddBalconyLine(hatch.get());
  hatch->setHatchObjectType(AcDbHatch::kHatchObject);
  hatch->evaluateHatch(true);
  hatch->setColor(AcCmColor(building::packedColour(m_hatchColor1)));
  if (!draw) {
    addPiece(pieces, std::move(hatch));
    return 1;
  }
  draw->subEntityTraits().setSelectionMarker(kFillMarker);
  drawAsPart(draw, *hatch, *this);
  return 1;
}

// A balcony without an outline needs no test of its own, since getPlinePts returns 0 for null.
void BuildingEntity::M_AddBalconyLine(AcDbHatch* hatch) const {
  if (!hatch) return;
  building::forFirstOfGroups(m_balconys, [&](const BalconyParm& balcony) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (getPlinePts(balcony.outline.get(), points, bulges))
      hatch->appendLoop(AcDbHatch::kExternal, points, bulges);
  });
}

void BuildingEntity::makeText(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  CString text;
  const int floors = floorCount() + m_blankfloors;
  // With 5 floors and 1 in m_blankfloors the label is "6F"; a stilt floor of 2.2 makes it "1+6F",
  // while exactly 2.1 does not. A text in m_floortext replaces either.
  text.Format(m_parkhgt > kStiltStorey ? L"1+%dF" : L"%dF", floors);
  if (!m_floortext.IsEmpty()) text = m_floortext;
  if (!draw) {
    // A plain text of the drawing's current style: the label's own style stays with the
    // building.
    const AcDbObjectId style = database() ? database()->textstyle() : AcDbObjectId::kNull;
    auto label = std::make_unique<AcDbText>(m_txtpt, text.GetString(), style, m_txthgt, 0.0);
    label->setWidthFactor(1.0);
    label->setColor(color());
    addPiece(pieces, std::move(label));
    return;
  }

  const AcGiTextStyle style = styleOfRecord(database(), m_txtstyId, kLabelFont, m_txthgt, 1);
  draw->subEntityTraits().setTrueColor(color());
  draw->subEntityTraits().setSelectionMarker(kLabelMarker);
  // The result's lowest bit chooses the call: set, the text is drawn with the style; clear, it is
  // drawn with the plain height, a width factor of 1 and no slant.
  if (style.loadStyleRec(database()) & 1)
    draw->geometry().text(m_txtpt, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, text.GetString(), -1,
                          false, style);
  else
    draw->geometry().text(m_txtpt, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, m_txthgt, 1.0, 0.0,
                          text.GetString());
}

void BuildingEntity::M_DrawRizhao(AcGiWorldDraw* draw) const {
  if (!draw || m_plines.empty()) return;
  double factor = 0;
  M_GetSundist(0, factor);
  // The factor is read afresh on each draw and kept in the member, although the method is const.
  m_sundist = factor;
  // The sunlight spacing towards +y (north in the plan): parapet and floors, not the base.
  const double spacing = (m_topwallhgt + totalFloorHeight()) * m_sundist;
  const AcGeMatrix3d north = AcGeMatrix3d::translation(AcGeVector3d(0, spacing, 0));
  for (const auto& pline : m_plines) {
    // Taken straight from copyOf, as the red comes from the traits and not from the building's
    // colour. The stored outline itself must not move.
    std::unique_ptr<AcDbPolyline> copy = building::copyOf(*pline);
    copy->setClosed(true);
    copy->setConstantWidth(0);
    copy->transformBy(north);
    draw->subEntityTraits().setSelectionMarker(kSunlightMarker);
    draw->subEntityTraits().setColor(kRed);
    draw->geometry().pline(*copy);
  }
}

}  // namespace plandb
