// Elevation points scaled or given a new value, label and marker each on its own, and the height
// of the terrain at a picked position.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace text {

enum LsdEditMode { kLsdScale = 0, kLsdNewValue = 1 };

// Mode 0 scales a label about its marker (factor above 0) or a two-vertex marker about its centre;
// mode 1 gives a label the string "%.2f" of the value, a marker the value as elevation. 1 when the
// entity changed.
int EditLsdEntity(AcDbObjectId id, double value, double disx, double disy, int mode);
// Asks for labels and markers on the elevation-point layer, then the factor or the value, and
// edits each.
void EditLsdSelection(double disx, double disy, double disr, int mode);

// The height of the terrain of the whole drawing at the point into height; 1 when one was found,
// else height stays.
int CalcLsdHeightAt(const AcGePoint3d& point, double& height);

}  // namespace text
