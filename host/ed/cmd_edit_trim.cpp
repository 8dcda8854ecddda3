// TRIM: cuts the picked part of a curve back to the nearest cutting edges on either side.
#include <algorithm>
#include <memory>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/cmd_edit_util.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/hostcmds.h"
#include "host/rx/print.h"
#include "host/ed/ssget.h"

namespace {

constexpr double kSameParam = 1e-9;

// Every curve of the current space (the cutting edges when none are selected).
AcDbObjectIdArray currentSpaceCurves() {
  AcDbObjectIdArray ids;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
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

// Parameters on the curve where the cutting edges cross it.
std::vector<double> cutsOn(const AcDbCurve* curve, AcDbObjectId self, const AcDbObjectIdArray& edges) {
  std::vector<double> cuts;
  for (const AcDbObjectId& id : edges) {
    if (id == self) continue;
    Opened<AcDbEntity> edge(id, AcDb::kForRead);
    if (!edge) continue;
    AcGePoint3dArray points;
    curve->intersectWith(edge.get(), AcDb::kOnBothOperands, points);
    for (int i = 0; i < points.length(); ++i) {
      double param = 0;
      if (curve->getParamAtPoint(points[i], param) == Acad::eOk) cuts.push_back(param);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

// The pieces left when the part about the picked parameter is cut away; false when no edge
// crosses the curve.
bool trimCurve(const AcDbCurve* curve, const std::vector<double>& cuts, double picked, AcDbVoidPtrArray& kept) {
  double start = 0, end = 0;
  curve->getStartParam(start);
  curve->getEndParam(end);
  if (curve->isClosed()) {
    std::vector<double> around;
    for (double c : cuts) around.push_back(c >= end - kSameParam ? start : c);
    std::sort(around.begin(), around.end());
    around.erase(std::unique(around.begin(), around.end(), [](double x, double y) { return y - x <= kSameParam; }),
                 around.end());
    if (around.size() < 2) return false;
    // Keep the part from the edge after the pick round to the edge before it.
    auto above = std::upper_bound(around.begin(), around.end(), picked);
    const double lo = above == around.begin() ? around.back() : *(above - 1);
    const double hi = above == around.end() ? around.front() : *above;
    return pxaKeepClosedPart(curve, hi, lo, kept);
  }
  // Edges at the ends count too: a picked end piece between an edge and the end goes whole.
  std::vector<double> all{start};
  for (double c : cuts)
    if (c > start + kSameParam && c < end - kSameParam) all.push_back(c);
  all.push_back(end);
  const bool crossed = std::any_of(cuts.begin(), cuts.end(),
                                   [&](double c) { return c >= start - kSameParam && c <= end + kSameParam; });
  if (!crossed) return false;
  auto above = std::upper_bound(all.begin() + 1, all.end() - 1, picked);
  const double lo = *(above - 1), hi = *above;
  AcGeDoubleArray split;
  if (lo > start) split.append(lo);
  if (hi < end) split.append(hi);
  if (split.isEmpty()) return true;  // nothing of the curve is left
  AcDbVoidPtrArray pieces;
  if (curve->getSplitCurves(split, pieces) != Acad::eOk) {
    pxaDeleteCurves(pieces);
    return false;
  }
  const int removed = lo > start ? 1 : 0;
  for (int i = 0; i < pieces.length(); ++i) {
    if (i == removed) delete static_cast<AcDbEntity*>(pieces[i]);
    else kept.append(pieces[i]);
  }
  return true;
}

// One pick: the curve trimmed, or erased when nothing of it is left.
void trimAt(AcDbObjectId id, const ads_point pick, const AcDbObjectIdArray& edges) {
  AcDbVoidPtrArray kept;
  {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    if (!curve) return;
    double picked = 0;
    if (!pxaParamNear(curve.get(), pxaToPoint(pick), picked) ||
        !trimCurve(curve.get(), cutsOn(curve.get(), id, edges), picked, kept)) {
      acutPrintf(L"\nObject does not intersect an edge.");
      return;
    }
  }
  pxaReplaceCurve(id, kept);
}

void trimCommand() {
  acutPrintf(L"\nCurrent settings: Projection=UCS, Edge=None\nSelect cutting edges ...");
  SelectionSetGuard ss;
  AcDbObjectIdArray edges;
  const int rc = pxaSelectObjects(ss.name());
  if (rc == RTNORM) edges = pxaSelectionSetIds(ss.name());
  else if (rc == RTCAN) return;
  if (edges.isEmpty()) edges = currentSpaceCurves();
  for (;;) {
    AcDbObjectId id;
    ads_point pick;
    bool byPoint = false;
    std::wstring keyword;
    const int answer = pxaAskForEntityOrKeyword(
        L"\nSelect object to trim or shift-select to extend or\n[Fence/Crossing/Project/Edge/eRase/Undo]: ",
        L"Fence Crossing Project Edge eRase Undo", id, pick, &byPoint, keyword);
    if (answer == RTNONE || answer == RTCAN) return;
    if (answer == RTKWORD) {
      acutPrintf(L"\n*Invalid selection*");
      continue;
    }
    if (answer != RTNORM) continue;
    // An object named by handle needs the point of the part to trim.
    if (!byPoint) {
      const int rc = pxaAskPointOnObject(pick);
      if (rc == RTCAN) return;
      if (rc != RTNORM) {
        acutPrintf(L"\nPick the part of the object to trim.");
        continue;
      }
    }
    trimAt(id, pick, edges);
  }
}

constexpr PxaHostCommand kCommands[] = {
  {L"TRIM", &trimCommand, ACRX_CMD_MODAL},
};
const bool gAdded = pxaAddHostCommands(kCommands);

}  // namespace
