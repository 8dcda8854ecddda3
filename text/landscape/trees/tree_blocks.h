// Trees are block references; a kind of tree is a block definition, known by its name.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace text {

enum class TreeScope { kSelected = 0, kWholeDrawing = 1 };
enum class TreeAction { kReplace = 0, kScale = 1 };

// The whole drawing's references of the named block, or those the user selects ("\n选择需更改的
// 树:"): each scaled uniformly to its X scale times the factor, or given the target block.
void ApplyToTrees(const CString& blockName, AcDbObjectId target, double factor, TreeScope scope,
                  TreeAction action);

struct TreeSize {
  double size = 0;  // the larger of the extents' width and height
  AcGePoint3d insertion;
  double xScale = 1;
};
// 1 with the size of a block reference; 0 when it is none or has no extents.
int GetTreeSize(AcDbObjectId tree, TreeSize& size);

}  // namespace text
