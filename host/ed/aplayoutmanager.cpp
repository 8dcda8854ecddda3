/*
 * Ties the layout manager to the system variables and gives an empty paper layout its first
 * viewport. The initializer of gBound binds CTAB, TILEMODE and CVPORT to the working drawing and
 * hands the manager to the host services. Setting CTAB, or TILEMODE to 0, runs setCurrentLayout,
 * which lets the base class switch and then has pxaMakeLayoutViewport add a viewport, framed by
 * pxaShowModelExtents.
 */
#include "host/ed/aplayoutmanager.h"

#include <algorithm>
#include <cmath>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/ed/sysvars.h"

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// CTAB, TILEMODE and CVPORT are the working drawing's; without one the table keeps them.
void bindLayoutVariables() {
  pxaBindSysVar(
      L"CTAB",
      {[](resbuf& v) {
         if (!working()) return false;
         // A new string, since the name returned may be gone after this statement.
         v.resval.rstring = acutNewString(acedLayoutManager()->getActiveLayoutName(true).c_str());
         return true;
       },
       [](const resbuf& v) {
         return !working() || acedLayoutManager()->setCurrentLayout(v.resval.rstring) == Acad::eOk;
       }},
      true);
  pxaBindSysVar(L"TILEMODE",
                {[](resbuf& v) {
                   if (!working()) return false;
                   v.resval.rint = working()->tilemode() ? 1 : 0;
                   return true;
                 },
                 [](const resbuf& v) {
                   if (!working()) return true;
                   if (v.resval.rint) return working()->setTilemode(true) == Acad::eOk;
                   // Leaving model space goes through the manager rather than setTilemode, so that
                   // an empty layout gets its viewport here as well.
                   const std::wstring paper = acedLayoutManager()->getActiveLayoutName(false);
                   return acedLayoutManager()->setCurrentLayout(paper.c_str()) == Acad::eOk;
                 }},
                true);
  pxaBindSysVar(L"CVPORT",
                {[](resbuf& v) {
                   if (!working()) return false;
                   v.resval.rint = working()->cvport();
                   return true;
                 },
                 [](const resbuf& v) {
                   AcDbDatabase* db = working();
                   if (!db) return true;
                   // In a paper layout only 1 or the number of a viewport that is on.
                   if (!db->tilemode() && v.resval.rint != 1) {
                     Opened<AcDbViewport> viewport(
                         acdbViewportNumbered(db->paperSpaceId(), v.resval.rint), AcDb::kForRead);
                     // A number that no viewport has fails the opening and is refused like one
                     // that is off.
                     if (!viewport || !viewport->isOn()) return false;
                   }
                   return db->setCvport(static_cast<Adesk::Int16>(v.resval.rint)) == Acad::eOk;
                 }},
                true);
}

// Runs during static initialization. acedLayoutManager builds its object on first call, so it is
// ready here whatever the order among source files.
const bool gBound = (bindLayoutVariables(),
                     acdbHostApplicationServices()->setLayoutManager(acedLayoutManager()), true);

bool modelExtents(AcDbDatabase* db, AcGePoint2d& lo, AcGePoint2d& hi) {
  AcDbExtents all;
  Opened<AcDbBlockTableRecord> model(db->modelSpaceId(), AcDb::kForRead);
  if (!model) return false;
  for (AcDbObjectId id : model->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents box;
    // Entities without extents, such as xlines and rays, are left out; a model of nothing else
    // counts as empty.
    if (entity && entity->getGeomExtents(box) == Acad::eOk) all.addExt(box);
  }
  if (all.isEmpty()) return false;
  lo.set(all.minPoint().x, all.minPoint().y);
  hi.set(all.maxPoint().x, all.maxPoint().y);
  return true;
}

}  // namespace

AcApLayoutManager* acedLayoutManager() {
  static AcApLayoutManager manager;
  return &manager;
}

AcDbObjectId acedGetCurViewportObjectId() { return acdbGetCurVportId(working()); }

void pxaShowModelExtents(AcDbDatabase* db, AcDbViewport* viewport) {
  const double w = viewport->width(), h = viewport->height();
  AcGePoint2d lo, hi;
  if (!(w > 0 && h > 0) || !modelExtents(db, lo, hi)) {
    // With nothing to frame, the view height equals the viewport's height, one drawing unit to one
    // paper unit, and the centre is left alone.
    viewport->setViewHeight(h > 0 ? h : 1.0);
    return;
  }
  viewport->setViewCenter(AcGePoint2d((lo.x + hi.x) / 2, (lo.y + hi.y) / 2));
  // The larger need wins. For a model 200 by 100 in a viewport 100 by 80, the width asks for 200 *
  // 80 / 100 = 160, more than 100, so the height is 168 with the 5% margin and the view is 210
  // wide. The tiny addend keeps the height above 0 for a model that is a single point.
  viewport->setViewHeight(std::max(hi.y - lo.y, (hi.x - lo.x) * h / w) * 1.05 + 1e-9);
}

AcDbObjectId pxaMakeLayoutViewport(AcDbDatabase* db, AcDbObjectId layoutId) {
  Opened<AcDbLayout> layout(layoutId, AcDb::kForRead);
  if (!layout || layout->modelType()) return AcDbObjectId::kNull;
  double width = 0, height = 0, left = 0, bottom = 0, right = 0, top = 0;
  layout->getPlotPaperSize(width, height);
  layout->getPlotPaperMargins(left, bottom, right, top);
  const AcDbObjectId blockId = layout->getBlockTableRecordId();
  layout.close();
  // What the margins leave: a 297 by 210 sheet with margins of 10 gives 277 by 190, centred at
  // (148.5, 105). Margins that use up the sheet give no viewport.
  const double w = width - left - right, h = height - bottom - top;
  if (!(w > 0 && h > 0)) return AcDbObjectId::kNull;
  auto* viewport = new AcDbViewport;
  viewport->setDatabaseDefaults(db);
  viewport->setCenterPoint(AcGePoint3d(left + w / 2, bottom + h / 2, 0));
  viewport->setWidth(w);
  viewport->setHeight(h);
  pxaShowModelExtents(db, viewport);
  viewport->setNumber(acdbNextViewportNumber(blockId));
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
  AcDbObjectId id;
  if (!block || block->appendAcDbEntity(id, viewport) != Acad::eOk) {
    // Until the block takes the viewport it belongs to this function; afterwards it is only
    // closed.
    delete viewport;
    return AcDbObjectId::kNull;
  }
  viewport->close();
  return id;
}

Acad::ErrorStatus AcApLayoutManager::setCurrentLayout(const wchar_t* name, AcDbDatabase* db) {
  db = databaseOr(db);
  if (Acad::ErrorStatus es = AcDbLayoutManager::setCurrentLayout(name, db); es != Acad::eOk)
    return es;
  // Asked after the switch, when tilemode tells whether the new layout is the model's.
  if (!createViewports_ || db->tilemode()) return Acad::eOk;
  Opened<AcDbBlockTableRecord> block(db->paperSpaceId(), AcDb::kForRead);
  // Erased entities do not count, and a block with no ids at all is empty too. A block that cannot
  // be opened is not taken for empty.
  const bool empty = block && std::all_of(block->entityIds().begin(), block->entityIds().end(),
                                          [](AcDbObjectId id) { return id.isErased(); });
  // Closed first, because pxaMakeLayoutViewport opens the same block for write.
  block.close();
  // The result is not looked at: the switch has succeeded even when no viewport could be made.
  if (empty) pxaMakeLayoutViewport(db, acdbLayoutOfBlock(db, db->paperSpaceId()));
  return Acad::eOk;
}
