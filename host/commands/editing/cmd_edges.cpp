/*
 * Gathers the boundary curves for an edge-based edit and finds where a curve crosses them.
 * pxaAskEdges fills the id list from the user's selection or else from pxaCurrentSpaceCurves, and
 * pxaEdgeCrossings takes such a list for one curve at a time. The extension setting is held in the
 * EDGEMODE variable, so a caller reads it through pxaEdgesExtend and passes the matching
 * intersection mode.
 */
#include "host/commands/editing/cmd_edges.h"

#include <memory>
#include <string>

#include "host/commands/editing/cmd_edit_util.h"
#include "host/db/blocktable.h"
#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

AcDbObjectIdArray pxaCurrentSpaceCurves() {
  AcDbObjectIdArray ids;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // With no working database the id is null, nothing opens and the list comes back empty.
  Opened<AcDbBlockTableRecord> space(db ? db->currentSpaceId() : AcDbObjectId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (!space || space->newIterator(raw) != Acad::eOk) return ids;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    Opened<AcDbCurve> curve(it->objectId(), AcDb::kForRead);
    if (curve) ids.append(it->objectId());
  }
  return ids;
}

bool pxaEdgesExtend() { return pxaShortVar(L"EDGEMODE", 0) == 1; }

void pxaAskEdgeMode() {
  pxaAskModeVariable(L"EDGEMODE", L"Extend No",
                     L"\nEnter an implied edge extension mode [Extend/No extend] <Extend>: ",
                     L"\nEnter an implied edge extension mode [Extend/No extend] <No extend>: ");
}

bool pxaAskEdges(const wchar_t* heading, AcDbObjectIdArray& edges) {
  acutPrintf(L"\nCurrent settings: Projection=UCS, Edge=%ls\n%ls",
             pxaEdgesExtend() ? L"Extend" : L"None", heading);
  SelectionSetGuard ss;
  const int rc = pxaSelectObjects(ss.name());
  if (rc == RTCAN) return false;
  if (rc == RTNORM) edges = pxaSelectionSetIds(ss.name());
  // Reached for Enter as well as for an empty selection; a cancel has already returned with edges
  // untouched.
  if (edges.isEmpty()) edges = pxaCurrentSpaceCurves();
  return true;
}

AcGePoint3dArray pxaEdgeCrossings(const AcDbCurve* curve, AcDbObjectId self,
                                  const AcDbObjectIdArray& edges, AcDb::Intersect mode) {
  // Hits of all edges gather here unsorted, and a point shared by two edges can appear twice.
  AcGePoint3dArray all;
  for (const AcDbObjectId& id : edges) {
    if (id == self) continue;
    Opened<AcDbEntity> edge(id, AcDb::kForRead);
    if (edge) curve->intersectWith(edge.get(), mode, all);
  }
  return all;
}
