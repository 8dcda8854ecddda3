// AcDbTrace: a filled quadrilateral of four corners in a plane, with a thickness; it keeps,
// draws and files its corners as the 2D solid does, and is a kind of its own.
#pragma once

#include "host/db/solid.h"

class AcDbTrace : public AcDbSolid {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbTrace);
  AcDbTrace() = default;
  AcDbTrace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
            const AcGePoint3d& pt3)
      : AcDbSolid(pt0, pt1, pt2, pt3) {}
};
