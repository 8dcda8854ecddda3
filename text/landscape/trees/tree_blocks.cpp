/*
 * Finds trees, which here are block references, and rescales them or gives them another block, and
 * measures a single tree. ApplyToTrees first gathers the ids, by block name or by the user's
 * selection, and then opens the trees one at a time for writing, so a caller must have closed its
 * own reference to a tree by then.
 */
#include "text/landscape/trees/tree_blocks.h"

#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "text/common/entity_picks.h"
#include "text/landscape/trees/trees_commands.h"

namespace text {
namespace {

AcDbObjectIdArray treesOfKind(const CString& blockName) {
  ResbufChain filter(acutBuildList(-4, L"<AND", RTDXF0, L"insert", 2, blockName.GetString(), -4,
                                   L"AND>", 0));
  AcDbObjectIdArray ids;
  SelectionSetGuard selection;
  // X searches the whole drawing, paper space included; with no match the list stays empty and
  // nothing is changed.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return ids;
  if (const std::vector<PxaSelectedEntity>* members = pxaSelectionSetEntities(selection.name()))
    for (const PxaSelectedEntity& member : *members) ids.append(member.id);
  return ids;
}

AcDbObjectIdArray selectedTrees() {
  ResbufChain filter(acutBuildList(RTDXF0, L"insert", 0));
  AcDbObjectIdArray ids;
  selectIds(kSelectTreesToChange, filter.get(), ids);
  return ids;
}

}  // namespace

void ApplyToTrees(const CString& blockName, AcDbObjectId target, double factor, TreeScope scope,
                  TreeAction action) {
  const AcDbObjectIdArray trees =
      scope == TreeScope::kWholeDrawing ? treesOfKind(blockName) : selectedTrees();
  for (AcDbObjectId id : trees) {
    Opened<AcDbBlockReference> tree(id, AcDb::kForWrite);
    if (!tree) continue;
    if (action == TreeAction::kScale) {
      // The x scale sets all three axes, so a tree scaled 2, 1, 1 becomes 3, 3, 3 with factor 1.5.
      const double s = tree->scaleFactors().sx * factor;
      tree->setScaleFactors(AcGeScale3d(s, s, s));
    } else {
      tree->setBlockTableRecord(target);
    }
  }
}

// Returns 1 with size filled in, or 0 with it untouched when the id is no block reference or has
// no extents. The extents include the present scale: a 4 by 3 block at scale 2 measures 8.
int GetTreeSize(AcDbObjectId tree, TreeSize& size) {
  Opened<AcDbBlockReference> reference(tree, AcDb::kForRead);
  AcDbExtents extents;
  if (!reference || reference->getGeomExtents(extents) != Acad::eOk) return 0;
  const double width = extents.maxPoint().x - extents.minPoint().x;
  const double height = extents.maxPoint().y - extents.minPoint().y;
  size.size = width > height ? width : height;
  size.insertion = reference->position();
  size.xScale = reference->scaleFactors().sx;
  return 1;
}

}  // namespace text
