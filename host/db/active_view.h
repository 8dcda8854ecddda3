// The view of model space that a drawing keeps in its viewport record "*Active": the direction
// it looks from (from the target toward the viewer), the target, twist, lens and perspective,
// and the visual style, sun and background it shows. It is filed with the drawing and in DXF.
#pragma once

#include "host/base/status.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

class AcDbDatabase;
class AcDbObject;

struct AcDbActiveView {
  AcGeVector3d direction = AcGeVector3d::kZAxis;
  AcGePoint3d target;
  double twist = 0;
  double lensLength = 50;  // millimetres, as on a 35 mm camera
  bool perspective = false;
  AcDbObjectId visualStyle, sun, background;  // null: none

  // Looking straight down on the world's XY plane.
  bool isPlan() const;
};

// The drawing's view; the plan view when the record is missing or holds no direction.
AcDbActiveView acdbActiveView(AcDbDatabase* database);
// Sets the drawing's direction, target, twist, lens and perspective: eInvalidInput for a zero
// direction or a lens that is not positive, eNullObjectPointer without a database, else what
// opening the record answers.
Acad::ErrorStatus acdbSetActiveView(AcDbDatabase* database, const AcDbActiveView& view);
// Gives the view a visual style or a background (null: none).
Acad::ErrorStatus acdbSetActiveVisualStyle(AcDbDatabase* database, AcDbObjectId style);
Acad::ErrorStatus acdbSetActiveBackground(AcDbDatabase* database, AcDbObjectId background);
// Adds the sun to the drawing as the view's, in place of the one it had; on failure the caller
// keeps the sun.
Acad::ErrorStatus acdbSetActiveSun(AcDbDatabase* database, AcDbObject* sun, AcDbObjectId& id);
