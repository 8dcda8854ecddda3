// Paper viewports replaced by clipped block references of what they show.
#include "rgix/sheets/sheet_tools/vport_blocks.h"

#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/spatialfilter.h"
#include "host/db/viewport.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/working_database.h"
#include "rgix/parcels/themes/system_drawings.h"
#include "rgix/sheets/sheet_tools/viewport_tools.h"

namespace rgix {
namespace {

using plandb::workingDatabase;

// Model (block) coordinates to the paper: C with unit axes onto P with axes of length s.
AcGeMatrix3d modelToPaper(const AcGePoint2d& c, const AcGePoint3d& p, double s) {
  // A model point Q lands at p + s (Q - c). With c (100, 50), p (10, 10) and s 2, the model point
  // (101, 50) goes to (12, 10). The Z axis takes the same factor, so the scaling is uniform.
  return AcGeMatrix3d::alignCoordSys(
      AcGePoint3d(c.x, c.y, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, p,
      AcGeVector3d(s, 0, 0), AcGeVector3d(0, s, 0), AcGeVector3d(0, 0, s));
}

// Also false when the block table cannot be opened, which lets the search in UnusedBlockName end.
bool blockExists(const CString& name) {
  Opened<AcDbBlockTable> table(workingDatabase()->blockTableId(), AcDb::kForRead);
  return table && table->has(name);
}

// Empty both when model space cannot be opened and when no entity is on a shown layer;
// MakeVportBlock makes nothing in either case.
AcDbObjectIdArray shownModelEntities(CLayout& layout, const AcDbObjectIdArray& frozenLayers) {
  AcDbObjectIdArray ids;
  Opened<AcDbBlockTableRecord> model(workingDatabase()->modelSpaceId(), AcDb::kForRead);
  if (!model) return ids;
  for (AcDbObjectId id : model->entityIds())
    if (layout.IsOnShownLayer(frozenLayers, id)) ids.append(id);
  return ids;
}

}  // namespace

// The outline is in the block's own coordinates, which equal model coordinates here because
// DefineBlockOf uses the origin as base point. The front and back distances of 1e300 and -1e300
// keep the filter from cutting anything in depth.
void clipReference(AcDbBlockReference* reference, const AcGePoint2dArray& outline) {
  auto filter = std::make_unique<AcDbSpatialFilter>();
  if (filter->setDefinition(outline, AcGeVector3d::kZAxis, 0, 1e300, -1e300, true) != Acad::eOk)
    return;
  if (AcDbIndexFilterManager::addFilter(reference, filter.get()) != Acad::eOk) return;
  // Once added, the filter belongs to the drawing, so it is closed and not deleted. On the early
  // returns above the unique_ptr still owns it and frees it.
  filter.release()->close();
}

// Points are appended, not replaced, so callers pass an empty array. On 0 nothing has been
// appended. A scale of 0 or below is refused first because the sizes and offsets are divided by
// it.
int CLayout::GetVportBoundary(const AcDbViewport* viewport, AcGePoint2dArray& points) {
  const AcGePoint2d c = modelCentre(viewport);
  const double s = viewport->customScale();
  if (s <= 0) return 0;
  if (viewport->isNonRectClipOn()) {
    Opened<AcDbPolyline> clip(viewport->nonRectClipEntityId(), AcDb::kForRead);
    AcGePoint2dArray paper;
    if (!clip || !M_GetArcPlineVertex(clip.get(), 0.1, paper)) return 0;
    const AcGePoint3d p = viewport->centerPoint();
    // The inverse of modelToPaper: the offset from the paper centre is divided by the scale and
    // added to the view centre. With c (100, 50), p (10, 10) and s 2, the paper point (12, 10)
    // gives (101, 50).
    for (const AcGePoint2d& x : paper)
      points.append(AcGePoint2d(c.x + (x.x - p.x) / s, c.y + (x.y - p.y) / s));
    return 1;
  }
  // Half the model size shown: a viewport 200 wide at scale 2 shows 100 model units, so hw is 50.
  const double hw = viewport->width() / (2 * s), hh = viewport->height() / (2 * s);
  for (const AcGePoint2d& corner :
       {AcGePoint2d(c.x - hw, c.y - hh), AcGePoint2d(c.x + hw, c.y - hh),
        AcGePoint2d(c.x + hw, c.y + hh), AcGePoint2d(c.x - hw, c.y + hh),
        AcGePoint2d(c.x - hw, c.y - hh)})
    points.append(corner);
  return 1;
}

// An entity that cannot be opened counts as shown, so it stays in the list the block is made from.
int CLayout::IsOnShownLayer(const AcDbObjectIdArray& frozenLayers, AcDbObjectId entity) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  if (!opened) return 1;
  return frozenLayers.contains(opened->layerId()) ? 0 : 1;
}

// Works on the block definition, so it must run after DefineBlockOf. It does nothing on the model
// tab, where TILEMODE is 1, or when the current view type is not positive.
void CLayout::SetBlockViewType(AcDbObjectId block) {
  int tilemode = 1;
  M_GetSysVar(L"TILEMODE", tilemode);
  if (tilemode != 0) return;
  const int theme = M_GetCurViewType();
  if (theme <= 0) return;
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (!record) return;
  for (AcDbObjectId id : record->entityIds()) {
    // Entities that do not open as this class are passed over and keep their look.
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (land) land->setViewType(static_cast<Adesk::UInt16>(theme));
  }
}

CString UnusedBlockName(const CString& base) {
  CString name = base;
  // Each try is formatted from the base and not from the last name, so the names run A, A_2, A_3
  // and not A_2_3.
  for (int suffix = 2; blockExists(name); ++suffix) name.Format(L"%s_%d", base.GetString(), suffix);
  return name;
}

// tm_year counts from 1900 and tm_mon from 0, hence the additions. 5 March 2024, 14:07:09, place 0
// gives "7e835e790". The parts are not padded, so different times can give the same text (day 17
// hour 1 and day 1 hour 17 both give "111"); UnusedBlockName then adds a suffix.
CString VportBlockName(const std::tm& time, int place) {
  CString base;
  base.Format(L"%x%x%x%x%x%x%x", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
              time.tm_min, time.tm_sec, place);
  return UnusedBlockName(base);
}

// Goes through a temporary database: wblock copies the entities out to it and insert brings them
// back as a block definition. The originals in model space are left alone.
AcDbObjectId DefineBlockOf(const CString& name, const AcDbObjectIdArray& entities) {
  AcDbDatabase* piece = nullptr;
  if (workingDatabase()->wblock(piece, entities, AcGePoint3d::kOrigin) != Acad::eOk) {
    delete piece;
    return AcDbObjectId();
  }
  // The last argument of insert asks it to preserve the source database, so the temporary one is
  // still ours and is freed here on both outcomes.
  std::unique_ptr<AcDbDatabase> owned(piece);
  AcDbObjectId blockId;
  if (workingDatabase()->insert(blockId, name, owned.get(), true) != Acad::eOk)
    return AcDbObjectId();
  return blockId;
}

CString VportBlockName(int place) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return VportBlockName(local, place);
}

// The cheap refusals come first, so no block is defined for an outline of fewer than three points
// or for a view without entities. A return of 1 means the reference is in paper space, even if
// clipReference could not clip it.
int CLayout::MakeVportBlock(int place, double scale, const AcGePoint3d& paperCentre,
                            const AcGePoint2d& viewCentre, const AcGePoint2dArray& outline,
                            const AcDbObjectIdArray& frozenLayers) {
  if (outline.length() < 3) return 0;
  const AcDbObjectIdArray entities = shownModelEntities(*this, frozenLayers);
  if (entities.isEmpty()) return 0;
  const AcDbObjectId blockId = DefineBlockOf(VportBlockName(place), entities);
  if (blockId.isNull()) return 0;
  SetBlockViewType(blockId);
  auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, blockId);
  reference->transformBy(modelToPaper(viewCentre, paperCentre, scale));
  reference->setDatabaseDefaults();
  AcDbObjectId referenceId;
  if (!M_AppendToPaper(reference.get(), referenceId)) return 0;
  // After the append the drawing owns the reference, so the unique_ptr lets go and the object is
  // closed, not deleted. Clipping waits until now because the filter is stored in the reference's
  // extension dictionary, which needs an object that is in a database.
  AcDbBlockReference* appended = reference.release();
  clipReference(appended, outline);
  appended->close();
  return 1;
}

// The index serves as the place in the block name, which tells apart blocks made within the same
// second. A viewport is erased only after its block was made; one that fails stays as it was and
// is not counted.
int ConvertVportsToBlocks(CLayout& layout, const AcDbObjectIdArray& viewports) {
  int converted = 0;
  for (int i = 0; i < viewports.length(); ++i) {
    Opened<AcDbViewport> viewport(viewports[i], AcDb::kForWrite);
    if (!viewport) continue;
    AcDbObjectIdArray frozen;
    viewport->getFrozenLayerList(frozen);
    AcGePoint2dArray outline;
    // The result needs no test: on failure the outline stays empty and MakeVportBlock refuses it.
    layout.GetVportBoundary(viewport.get(), outline);
    if (!layout.MakeVportBlock(i, viewport->customScale(), viewport->centerPoint(),
                               modelCentre(viewport.get()), outline, frozen))
      continue;
    viewport->erase();
    ++converted;
  }
  return converted;
}

}  // namespace rgix
