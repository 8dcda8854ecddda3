// What the site tools keep while the module is loaded.
#pragma once

#include "host/db/filer/dwgfiler.h"
#include "host/db/objectid.h"
#include "host/ge/vector3d.h"
#include "object/module_state.h"

namespace object {

struct SiteMemory {
  double offsetDistance = 2.0;  // offsetbud
  double stallLength = 6.0;  // parkln: the depth of a stall, across the curve
  double stallWidth = 3.5;   // parkln: the spacing along the curve
  double treeDistance = 0;   // multree: from the tree centre to the boundary
  double treeSpacing = 7.0;  // multree
  int treeBlockMode = 0;     // multree: 0 circles, 1 the tree block
  AcDbObjectId treeBlock;
  AcGeScale3d treeScale;
  AcGeVector3d treeShift;  // from the tree's centre to the block's insertion point
  double sunAngle = 135.0;        // MkBudShdw: degrees from the x axis
  double buildingHeight = 24.0;   // MkBudShdw
};

inline SiteMemory& siteMemory() { return remembered<SiteMemory>(); }

}  // namespace object
