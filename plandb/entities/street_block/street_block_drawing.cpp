// The street block's drawing: colour fill, pattern hatch, index block and outline. With a drawing
// context each layer draws temporary entities and deletes them; without one (explode) it appends
// them to the entity set, which then owns them.
#include <cmath>
#include <memory>

#include "host/db/hatch.h"
#include "host/db/polyline.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/layers.h"

bool AcdbPxaMLand::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!mode || mode->regenAbort()) return true;
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    case kAcGiSaveWorldDrawForProxy: {
      AcDbVoidPtrArray unused;
      M_DrawPxaEnt(mode, unused);
      return true;
    }
    case kAcGiHideOrShadeCommand:
    case kAcGiShadedDisplay: return false;  // the viewport drawing shows the outline only
    default: return true;
  }
}

void AcdbPxaMLand::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  AcDbVoidPtrArray unused;
  M_DrawOutPline(mode, unused);
}

Acad::ErrorStatus AcdbPxaMLand::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  M_DrawPxaEnt(nullptr, entities);
  return Acad::eOk;
}

void AcdbPxaMLand::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) {
  plandb::saveAsProxy(*this, mode, st);
}

// A street block always shows at least its outline.
int AcdbPxaMLand::M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  if (m_viewsolidflg) M_DrawLandSolid(mode, entities);
  if (m_viewpatflg) M_DrawLandHatch(mode, entities);
  if (m_viewrgixflg) M_DrawRgixBlock(mode, entities);
  if (m_viewoutlineflg || !(m_viewsolidflg || m_viewpatflg || m_viewrgixflg))
    M_DrawOutPline(mode, entities);
  return 1;
}

void AcdbPxaMLand::closedOutline(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  points = m_outpts;
  bulges = m_outbulges;
  if (points.first().distanceTo(points.last()) > 0.0001) {
    points.append(points.first());
    bulges.append(0.0);
  }
}

void AcdbPxaMLand::drawOrKeep(AcGiWorldDraw* mode, AcDbEntity* entity,
                              AcDbVoidPtrArray& entities) const {
  if (!mode) {
    entities.append(entity);
    return;
  }
  mode->subEntityTraits().setSelectionMarker(0);
  mode->geometry().draw(entity);
  delete entity;
}

// Unlike a parcel's fill, true white fills too.
int AcdbPxaMLand::M_DrawLandSolid(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  if (m_outpts.length() < 2 || m_outbulges.length() != m_outpts.length()) return 0;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  closedOutline(points, bulges);
  auto* fill = new AcDbHatch;
  fill->setPattern(AcDbHatch::kPreDefined, L"solid");
  fill->setDatabaseDefaults();
  fill->appendLoop(AcDbHatch::kExternal, points, bulges);
  fill->evaluateHatch();
  fill->setColor(plandb::packedColour(m_landColor), true);
  if (!mode) {
    fill->setDatabaseDefaults();  // the piece takes the drawing's current colour
    fill->setLayer(layerId());
  }
  drawOrKeep(mode, fill, entities);
  return 1;
}

int AcdbPxaMLand::M_DrawLandHatch(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  if (m_outpts.length() < 2 || m_outbulges.length() != m_outpts.length()) return 0;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  closedOutline(points, bulges);
  auto* hatch = new AcDbHatch;
  hatch->appendLoop(AcDbHatch::kExternal, points, bulges);
  hatch->setPatternAngle(m_patAngle * M_PI / 180);
  hatch->setPatternScale(m_patScale);
  hatch->setPattern(AcDbHatch::kPreDefined, m_htchPatnm.GetString());
  hatch->evaluateHatch();
  hatch->setColorIndex(7);
  if (!mode) hatch->setLayer(layerId());
  drawOrKeep(mode, hatch, entities);
  return 1;
}

int AcdbPxaMLand::M_DrawOutPline(AcGiCommonDraw* mode, AcDbVoidPtrArray& entities) const {
  std::unique_ptr<AcDbPolyline> outline(M_GetOutPline());
  if (!outline) return 1;
  outline->setConstantWidth(0);
  if (!mode) {
    outline->setColorIndex(7);
    entities.append(outline.release());
    return 1;
  }
  mode->subEntityTraits().setColor(7);
  mode->subEntityTraits().setSelectionMarker(0);
  mode->rawGeometry()->pline(*outline);
  return 1;
}
