/*
 * Turns a template block into separate entities and lets the user drag them into place, with one
 * selection set carrying the pieces from their making to the drag.
 */
#include "rgix/indexes/reports/template_pieces.h"

#include "host/db/blockreference.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace rgix {

int M_AppendPieces(std::vector<std::unique_ptr<AcDbEntity>>& pieces, ads_name selection) {
  int appended = 0;
  for (std::unique_ptr<AcDbEntity>& piece : pieces) {
    AcDbObjectId id;
    // A failed piece keeps its owner and is deleted with it, while an appended one leaves a null
    // pointer behind in the vector.
    if (!M_Append(piece.get(), id)) continue;
    piece.release()->close();
    ads_name name;
    acdbGetAdsName(name, id);
    acedSSAdd(name, selection, selection);
    appended = 1;
  }
  return appended;
}

int M_DragTemplatePieces(AcDbObjectId block, double height, const MakePieces& makePieces) {
  SelectionSetGuard selection;
  acedSSAdd(nullptr, nullptr, selection.name());
  M_GetLayerText(L"TX-GID", 1);
  int drawn = 0;
  {
    // The scope ends the temporary reference before the drag starts.
    AcDbBlockReference temporary(AcGePoint3d::kOrigin, block);
    temporary.setScaleFactors(AcGeScale3d(height, height, height));
    drawn = makePieces(temporary, selection.name());
  }
  if (!drawn) return 0;
  ads_point origin = {0, 0, 0}, picked;
  return M_Drag(origin, selection.name(), picked, 1) == RTNORM ? 1 : 0;
}

}  // namespace rgix
