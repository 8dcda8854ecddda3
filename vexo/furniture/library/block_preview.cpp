/*
 * Draws one block of a library database into a preview control and sets the control's visual
 * style. BlockPreview drops repeated requests for the same name and passes the others to
 * FitBlockInView, which measures the block and aims a parallel camera at its middle. ApplyViewMode
 * changes the style without touching what has been added to the view.
 */
#include "vexo/furniture/library/block_preview.h"

#include <cmath>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/extents.h"
#include "host/db/opened.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/registry_folders.h"
#include "vexo/furniture/library/visual_styles.h"

namespace vexo {
namespace {

// The box of the block definition's entities; empty when none has extents.
AcDbExtents definitionExtents(const AcDbBlockTableRecord& record) {
  AcDbExtents box;
  for (AcDbObjectId id : record.entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents one;
    // An entity that cannot report its extents is left out of the box but is still drawn with the
    // block.
    if (entity && !entity->isErased() && entity->getGeomExtents(one) == Acad::eOk)
      box.addExt(one);
  }
  return box;
}

}  // namespace

bool FitBlockInView(CGsPreviewCtrl& preview, AcDbDatabase* library, const CString& name,
                    double height) {
  AcGsView* view = preview.view();
  if (!view) return false;
  // Erased before the lookups, so a failed one cannot leave the former block on show.
  view->eraseAll();
  Opened<AcDbBlockTable> table(library ? library->blockTableId() : AcDbObjectId(),
                               AcDb::kForRead);
  if (!table) return false;
  AcDbObjectId id;
  if (table->getAt(name.GetString(), id) == Acad::eOk) {
    Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
    if (block) {
      const AcDbExtents box = definitionExtents(*block.get());
      const AcGePoint3d min = box.isEmpty() ? AcGePoint3d() : box.minPoint();
      const AcGePoint3d max = box.isEmpty() ? AcGePoint3d() : box.maxPoint();
      const AcGePoint3d middle = min + (max - min) / 2;
      // A box from (0,0,0) to (600,400,0) with height 1000 gives the target (300,200,0), the eye
      // (300,200,1000) and a field of 600 by 400.
      view->setView(middle + AcGeVector3d(0, 0, height), middle, AcGeVector3d(0, 0, height),
                    std::fabs(max.x - min.x), std::fabs(max.y - min.y), AcGsView::kParallel);
      view->zoomExtents(min, max);
      view->add(block.get(), preview.model());
    }
  }
  view->update();
  return true;
}

bool BlockPreview::ShowBlockPreview(CGsPreviewCtrl& preview, AcDbDatabase* library,
                                    const CString& name) {
  if (!library || name.IsEmpty() || name.CompareNoCase(last_) == 0) return false;
  last_ = name;
  if (!preview.view()) return false;
  return FitBlockInView(preview, library, name, 1000);
}

bool ApplyViewMode(CGsPreviewCtrl& preview, AcDbDatabase* drawing, int mode, bool store) {
  // The mode indexes kViewModes below and can come from a stored registry value, so it is checked
  // first.
  if (mode < 0 || mode >= int(std::size(kViewModes))) return false;
  AcGsView* view = preview.view();
  if (!view) return false;
  if (mode == 0) {
    M_LoadOrSaveBlockView(1, 1);
    view->setVisualStyle(kAcGsBasicStyle);
  } else {
    const AcDbObjectId style =
        VisualStyleNamed(drawing, acdbVisualStyleName(kViewModes[mode].reserved));
    if (!style.isNull()) view->setVisualStyle(style);
  }
  view->invalidate();
  view->update();
  if (store) {
    CString text;
    text.Format(L"%d", mode);
    M_SetPxaReg(kViewModeValue, text);
  }
  return true;
}

}  // namespace vexo
