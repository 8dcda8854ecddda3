#include "host/commands/editing/cmd_edges.h"

#include <memory>
#include <string>

#include "host/db/blocktable.h"
#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"

AcDbObjectIdArray pxaCurrentSpaceCurves() {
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

bool pxaEdgesExtend() { return pxaShortVar(L"EDGEMODE", 0) == 1; }

void pxaAskEdgeMode() {
  wchar_t answer[16] = L"";
  acedInitGet(0, L"Extend No");
  const int rc = acedGetKword(
      pxaEdgesExtend() ? L"\nEnter an implied edge extension mode [Extend/No extend] <Extend>: "
                       : L"\nEnter an implied edge extension mode [Extend/No extend] <No extend>: ",
      answer);
  if (rc != RTNORM) return;
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = std::wstring(answer) == L"Extend" ? 1 : 0;
  acedSetVar(L"EDGEMODE", &rb);
}

AcGePoint3dArray pxaEdgeCrossings(const AcDbCurve* curve, AcDbObjectId self, const AcDbObjectIdArray& edges,
                                  AcDb::Intersect mode) {
  AcGePoint3dArray all;
  for (const AcDbObjectId& id : edges) {
    if (id == self) continue;
    Opened<AcDbEntity> edge(id, AcDb::kForRead);
    if (edge) curve->intersectWith(edge.get(), mode, all);
  }
  return all;
}
