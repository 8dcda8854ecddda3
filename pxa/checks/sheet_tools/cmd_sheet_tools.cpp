// IndexNm, PlnAddPt and dtq.
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/points.h"
#include "pxa/checks/sheet_tools/curve_ticks.h"
#include "pxa/checks/sheet_tools/index_mark.h"
#include "pxa/checks/sheet_tools/polyline_vertex.h"
#include "pxa/checks/sheet_tools/sheet_tools_commands.h"

namespace pxa {
namespace {

// The index mark's scale is 1 at 1:500.
constexpr double kIndexMarkBaseScale = 500;

// The new reference dragged from the origin; erased unless a place was picked.
void dragIntoPlace(AcDbObjectId reference) {
  // The entity name is needed because selection sets take ads names, not object ids; if the id
  // gives none, the reference stays at the origin.
  ads_name name;
  if (acdbGetAdsName(name, reference) != Acad::eOk) return;
  SelectionSetGuard dragged;
  // With a null set name acedSSAdd makes a new selection set holding just this entity, and that
  // set is what M_Drag moves.
  acedSSAdd(name, nullptr, dragged.name());
  const ads_point origin = {0, 0, 0};
  ads_point to;
  M_Drag(origin, dragged.name(), to, 1);
}

}  // namespace

void IndexNm() {
  const CString layer = M_GetLayerText(L"TX-TUK", 0);
  AcDbObjectId block;
  if (!M_GetLibBlock(L"system", L"索引图", block)) return;
  int pageScale = 1000;
  M_GetPageScale(pageScale);
  CString sheet, index;
  if (M_GetStr(kIndexedSheet, L"2", sheet, 0) != 1) return;
  if (M_GetStr(kIndexNumber, L"1", index, 0) != 1) return;
  index = indexNumberForSheet(index, sheet);

  // The base is a double, so the int scale divides without truncation: 1:2000 gives 4 and 1:200
  // gives 0.4. The 1000 set above, if left standing, gives 2.
  const double scale = pageScale / kIndexMarkBaseScale;
  auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block);
  reference->setDatabaseDefaults();
  reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
  reference->setLayer(layer.GetString());
  AcDbObjectId id;
  // Until M_Append succeeds the unique_ptr owns the reference and frees it on return. Afterwards
  // the drawing owns it, so the pointer is released and not deleted. The attributes go on while
  // the reference is still open, and it is closed before the drag takes it by id.
  if (!M_Append(reference.get(), id)) return;
  addIndexAttributes(block, *reference, sheet, index, scale);
  reference.release()->close();
  dragIntoPlace(id);
}

void PlnAddPt() {
  ads_name name;
  ads_point pick;
  if (acedEntSel(kPickPolyline, name, pick) != RTNORM) return;
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return;
  Opened<AcDbPolyline> polyline(id, AcDb::kForWrite);
  if (!polyline) return;
  AcGePoint3d picked, nearest;
  M_ads_pt(pick, picked);
  // The pick only lies near the polyline, while addVertexOnSegment needs a point on it, so the
  // pick is projected first: (4, 0.01) beside a segment along y = 0 becomes (4, 0).
  if (polyline->getClosestPointTo(picked, nearest) != Acad::eOk) return;
  addVertexOnSegment(*polyline.get(), nearest);
}

// Height and layer are read once and hold for the whole run. Any answer but RTNORM to either
// prompt ends the command, while an entity that does not open as a curve leads back to the first
// prompt.
void dtq() {
  double h = 3.5;
  M_GetTextHgt(h);
  const CString layer = M_GetLayerText(L"DX-HPX", 1);
  for (;;) {
    ads_name name;
    ads_point pick, direction;
    if (acedEntSel(kPickCurve, name, pick) != RTNORM) return;
    if (acedGetPoint(pick, kDirectionPoint, direction) != RTNORM) return;
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk) continue;
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    if (!curve) continue;
    AcGePoint3d towards;
    M_ads_pt(direction, towards);
    drawCurveTicks(*curve.get(), h, layer, towards);
  }
}

}  // namespace pxa
