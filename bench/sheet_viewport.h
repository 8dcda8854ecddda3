// Sheet layouts and their viewports for the layout benchmarks.
#pragma once

#include <algorithm>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/layoutmanager.h"
#include "host/db/opened.h"
#include "host/db/viewport.h"

namespace sheet_viewport {

// An A3 sheet on the paper and the gap between sheets.
constexpr double kSheetWidth = 420, kSheetHeight = 297, kSheetGap = 80;

// The lower left corner of sheet i of sheets laid out in rows of `columns`.
inline AcGePoint2d sheetCorner(int i, int columns) {
  return {(i % columns) * (kSheetWidth + kSheetGap), (i / columns) * (kSheetHeight + kSheetGap)};
}

// A viewport on the paper at (x, y) of w x h showing the model window lo..hi, its whole width.
inline AcDbViewport* newViewport(double x, double y, double w, double h, AcGePoint2d lo,
                                 AcGePoint2d hi) {
  auto* viewport = new AcDbViewport;
  viewport->setCenterPoint(AcGePoint3d(x + w / 2, y + h / 2, 0));
  viewport->setWidth(w);
  viewport->setHeight(h);
  viewport->setViewCenter(AcGePoint2d((lo.x + hi.x) / 2, (lo.y + hi.y) / 2));
  viewport->setViewHeight(std::max(hi.y - lo.y, (hi.x - lo.x) * h / w));
  return viewport;
}

// The layout "图则", made current with the paper space shown and emptied of the viewport it was
// made with; its paper space block.
inline AcDbObjectId newSheetLayout(AcDbDatabase& db) {
  AcDbObjectId layout, paper;
  acdbLayoutManager()->createLayout(L"图则", layout, paper, &db);
  acdbLayoutManager()->setCurrentLayout(L"图则", &db);
  db.setTilemode(false);
  Opened<AcDbBlockTableRecord> space(paper, AcDb::kForWrite);
  for (AcDbObjectId made : space->entityIds())
    Opened<AcDbEntity>(made, AcDb::kForWrite)->erase();
  return paper;
}

}  // namespace sheet_viewport
