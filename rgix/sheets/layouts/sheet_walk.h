// What the sheet makers share: the walk over the sorted sheets and each sheet's boundaries.
#pragma once

#include "host/db/objectid.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "rgix/sheets/layouts/layout.h"

namespace rgix {

// The road boundary's extents as a model area (z 0); false when it cannot be read.
bool sheetModelArea(AcDbObjectId road, AcGePoint3d& low, AcGePoint3d& high);
// A boundary's vertices with arcs subdivided at the step 1.0; empty without a boundary.
AcGePoint2dArray sheetBoundaryPoints(AcDbObjectId id);

// Runs fn(i) for each sheet under the progress meter "正在处理" until the break key.
template <class Fn>
void forEachSheet(const CLayout& layout, Fn fn) {
  acedSetStatusBarProgressMeter(L"正在处理", 0, layout.sheetCodes.GetSize());
  for (int i = 0; i < layout.sheetCodes.GetSize(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    if (acedUsrBrk()) break;
    fn(i);
  }
  acedRestoreStatusBar();
}

}  // namespace rgix
