// The view of model space that a drawing keeps in its viewport record "*Active": the direction
// it looks from (from the target toward the viewer) and the target. It is filed with the drawing
// and in DXF.
#pragma once

#include "host/base/status.h"
#include "host/ge/point3d.h"

class AcDbDatabase;

struct AcDbActiveView {
  AcGeVector3d direction = AcGeVector3d::kZAxis;
  AcGePoint3d target;

  // Looking straight down on the world's XY plane.
  bool isPlan() const;
};

// The drawing's view; the plan view when the record is missing or holds no direction.
AcDbActiveView acdbActiveView(AcDbDatabase* database);
// Sets the drawing's view: eInvalidInput for a zero direction, eNullObjectPointer without a
// database, else what opening the record answers.
Acad::ErrorStatus acdbSetActiveView(AcDbDatabase* database, const AcDbActiveView& view);
