// The street block's drawing: colour fill, pattern hatch, index block and outline. With a drawing
// context each layer draws temporary entities and deletes them; without one (explode) it appends
// them to the entity set, which then owns them.
#include <memory>

#include "host/db/hatch.h"
#include "host/db/polyline.h"
#include "host/gi/draw.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/entities/land/area_drawing.h"
#include "plandb/entities/land/outline.h"
#include "plandb/entities/street_block/street_block.h"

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

// The outline as the one loop of a hatch, closed by its first point.
std::vector<plandb::land::HatchLoop> AcdbPxaMLand::outlineLoop() const {
  std::vector<plandb::land::HatchLoop> loops(1);
  loops[0].points = m_outpts;
  loops[0].bulges = m_outbulges;
  plandb::land::closeLoop(loops[0].points, loops[0].bulges);
  return loops;
}

// Unlike a parcel's fill, true white fills too.
int AcdbPxaMLand::M_DrawLandSolid(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  if (!plandb::land::isUsable(m_outpts, m_outbulges, 2)) return 0;
  std::unique_ptr<AcDbHatch> fill = plandb::land::newColourFill(outlineLoop(), m_landColor);
  if (!mode) {
    fill->setDatabaseDefaults();  // the piece takes the drawing's current colour
    fill->setLayer(layerId());
  }
  plandb::land::drawOrKeep(mode, *this, std::move(fill), entities);
  return 1;
}

int AcdbPxaMLand::M_DrawLandHatch(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  if (!plandb::land::isUsable(m_outpts, m_outbulges, 2)) return 0;
  std::unique_ptr<AcDbHatch> hatch =
      plandb::land::newPatternHatch(outlineLoop(), m_htchPatnm, m_patScale, m_patAngle);
  if (!mode) hatch->setLayer(layerId());
  plandb::land::drawOrKeep(mode, *this, std::move(hatch), entities);
  return 1;
}

int AcdbPxaMLand::M_DrawOutPline(AcGiCommonDraw* mode, AcDbVoidPtrArray& entities) const {
  std::unique_ptr<AcDbPolyline> outline(M_GetOutPline());
  if (!outline) return 1;
  outline->setConstantWidth(0);
  if (mode) {
    plandb::land::drawOutline(mode, *outline);
  } else {
    outline->setColorIndex(7);
    entities.append(outline.release());
  }
  return 1;
}
