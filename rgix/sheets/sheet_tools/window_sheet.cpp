// Window sheets: a window picked in model space shown 1:1 at its own coordinates by a locked,
// clipped viewport in the next layout "图则%d".
#include <algorithm>

#include "host/db/layoutmanager.h"
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/ed/prompts.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/sheet_tools_memory.h"

namespace rgix {

// The same centre serves as paper centre and view centre at scale 1, so a model point appears on
// paper at its own coordinates. The outline can therefore be used for the paper clip polyline
// without a transform.
int CLayout::MakeWindowVport(const CString& layer, const AcGePoint2d& lowerLeft,
                             const AcGePoint2d& upperRight, const AcGePoint2dArray& outline,
                             int code) {
  const double height = upperRight.y - lowerLeft.y, width = upperRight.x - lowerLeft.x;
  // Tested before SetSheetLayout, so an empty window does not touch the layouts.
  if (height <= 0 || width <= 0) return 0;
  if (!SetSheetLayout(code)) return 0;
  // A window from (100, 200) to (500, 400) is 400 wide and 200 high with its centre at (300, 300).
  const AcGePoint3d centre((lowerLeft.x + upperRight.x) / 2, (lowerLeft.y + upperRight.y) / 2, 0);
  auto* viewport = new AcDbViewport;
  viewport->setDatabaseDefaults(plandb::workingDatabase());
  viewport->setHeight(height);
  viewport->setWidth(width);
  viewport->setCenterPoint(centre);
  viewport->setLayer(layer.GetString());
  AcDbObjectId id;
  // Until the append succeeds the viewport belongs to this function and must be deleted;
  // afterwards the drawing owns it and it is only closed.
  if (!AppendToPaper(viewport, id)) {
    delete viewport;
    return 0;
  }
  // The number is sought among the viewports of the owner, which is known only after the append.
  viewport->setNumber(acdbNextViewportNumber(viewport->ownerId()));
  viewport->setCustomScale(1);
  viewport->setViewDirection(AcGeVector3d(0, 0, 1));
  // With the target at the origin and the view straight down, the view centre set next is simply
  // the model point.
  viewport->setViewTarget(AcGePoint3d(0, 0, 0));
  viewport->setViewCenter(AcGePoint2d(centre.x, centre.y));
  AcDbObjectId clip;
  // Without a clip polyline the viewport stays a plain rectangle and the sheet still counts as
  // made.
  if (MakeClipPline(layer, outline, AcGeMatrix3d::kIdentity, clip)) {
    viewport->setNonRectClipEntityId(clip);
    viewport->setNonRectClipOn();
  }
  viewport->setLocked();
  viewport->setOn();
  viewport->close();
  return 1;
}

void SingLayout() {
  CLayout layout;
  ads_point first, second;
  if (acedGetPoint(nullptr, kFirstCorner, first) != RTNORM) return;
  if (acedGetCorner(first, kOtherCorner, second) != RTNORM) return;
  const CString frameLayer = M_GetLayerText(L"TX-TUZ", 1);
  // The corners may be picked in any order: (500, 200) and (100, 400) give lower left (100, 200)
  // and upper right (500, 400). MakeWindowVport relies on this, as it refuses a negative width or
  // height.
  const AcGePoint2d lowerLeft(std::min(first[0], second[0]), std::min(first[1], second[1]));
  const AcGePoint2d upperRight(std::max(first[0], second[0]), std::max(first[1], second[1]));
  AcGePoint2dArray outline;
  outline.append(lowerLeft);
  outline.append(AcGePoint2d(upperRight.x, lowerLeft.y));
  outline.append(upperRight);
  outline.append(AcGePoint2d(lowerLeft.x, upperRight.y));
  // A reference into the shared memory of the sheet tools. It goes up only after a sheet was made,
  // so a failed try does not use up a number.
  int& number = sheetToolsMemory().windowSheetNumber;
  if (layout.MakeWindowVport(frameLayer, lowerLeft, upperRight, outline, number)) ++number;
}

}  // namespace rgix
