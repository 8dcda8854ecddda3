// What a main plan-sheet block hides: the entities on shown layers that cross its window but not
// its land boundary, found by the host's crossing-polygon selection.
#include <algorithm>

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "plandb/helpers/xdata.h"
#include "rgix/sheets/sheet_blocks/pxa_vport_maker.h"

namespace rgix {
namespace {

// The drawing's layers with their names.
template <class Visit>
void forEachLayer(Visit visit) {
  // Without a database or layer table visit is never called, so the callers add nothing to their
  // lists.
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return;
  Opened<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
  if (!layers) return;
  for (AcDbObjectId id : layers->recordIds()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    const wchar_t* name = nullptr;
    if (layer && layer->getName(name) == Acad::eOk) visit(id, CString(name));
  }
}

bool holds(const AcDbObjectIdArray& ids, AcDbObjectId id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Runs the same selection over the window and the land boundary and keeps the difference: with A,
// B and C crossing the window and B crossing the land, A and C are given. A selection that fails
// leaves its list empty, so without a usable boundary everything crossing the window is given.
int CPxaVport::GetHideObjs(const AcGePoint3d& min, const AcGePoint3d& max,
                           const AcGePoint2dArray& landPoints, AcDbObjectIdArray& ids) {
  AcGePoint2dArray window;
  window.append(AcGePoint2d(min.x, min.y));
  window.append(AcGePoint2d(max.x, min.y));
  window.append(AcGePoint2d(max.x, max.y));
  window.append(AcGePoint2d(min.x, max.y));
  // Repeats the first corner to close the ring.
  window.append(AcGePoint2d(min.x, min.y));
  AcDbObjectIdArray crossing, inLand;
  SelectCrossing(window, crossing);
  SelectCrossing(landPoints, inLand);
  ids.setLogicalLength(0);
  for (AcDbObjectId id : crossing)
    if (!holds(inLand, id)) ids.append(id);
  return ids.isEmpty() ? 0 : 1;
}

int CPxaVport::SelectCrossing(const AcGePoint2dArray& polygon, AcDbObjectIdArray& ids) {
  CStringArray names;
  // Stops here because an empty filter would accept entities on every layer.
  if (!GetShownLayerNames(names)) return 0;
  AcGeIntArray types;
  CStringArray texts;
  // Conditions side by side must all hold, and no entity is on two layers, so several names need
  // an OR group. Layers A and B give -4 "<OR", 8 "A", 8 "B", -4 "OR>"; a single name goes without.
  if (names.GetSize() > 1) {
    types.append(-4);
    texts.Add(L"<OR");
  }
  for (int i = 0; i < names.GetSize(); ++i) {
    types.append(8);
    // A layer name may hold characters such as "#" that the filter would otherwise read as
    // wildcards.
    texts.Add(pxaEscapeWildcards(names[i].GetString()).c_str());
  }
  if (names.GetSize() > 1) {
    types.append(-4);
    texts.Add(L"OR>");
  }
  ResbufChain filter(M_BuildList(types, texts));
  ResbufChain points(MakePolygonRb(polygon));
  if (!points) return 0;
  SelectionSetGuard ss;
  if (acedSSGet(L"CP", points.get(), nullptr, filter.get(), ss.name()) != RTNORM) return 0;
  M_GetObjectIdsBySname(ss.name(), ids);
  return 1;
}

// Gives names instead of ids because the selection filter matches layers by name.
int CPxaVport::GetShownLayerNames(CStringArray& names) {
  forEachLayer([&](AcDbObjectId id, const CString& name) {
    if (!holds(landHideLays, id)) names.Add(name);
  });
  return names.IsEmpty() ? 0 : 1;
}

// Appends without clearing, so the result tells whether the list holds anything, earlier entries
// included.
int CPxaVport::GetPlaceLayers(AcDbObjectIdArray& ids) {
  forEachLayer([&](AcDbObjectId id, const CString&) {
    if (!holds(placeHideLays, id)) ids.append(id);
  });
  return ids.isEmpty() ? 0 : 1;
}

int CPxaVport::GetFrameLayers(AcDbObjectIdArray& ids) {
  for (const wchar_t* key : {L"TX-LIN", L"TX-TUZ"}) {
    const CString name = M_GetLayerText(key, 0);
    forEachLayer([&](AcDbObjectId id, const CString& layer) {
      // An empty configured name matches no layer; case is ignored, as in layer names themselves.
      if (!name.IsEmpty() && layer.CompareNoCase(name) == 0) ids.append(id);
    });
  }
  return ids.isEmpty() ? 0 : 1;
}

// Uses a polyline that never enters the drawing, just to have M_GetResBuf turn it into a list. The
// caller takes over the result, as SelectCrossing does with its ResbufChain; fewer than three
// points give null.
resbuf* CPxaVport::MakePolygonRb(const AcGePoint2dArray& points) {
  if (points.length() <= 2) return nullptr;
  AcDbPolyline outline;
  for (int i = 0; i < points.length(); ++i)
    outline.addVertexAt(static_cast<unsigned>(i), points[i], 0, 0, 0);
  outline.setElevation(0);
  outline.setConstantWidth(0);
  return M_GetResBuf(&outline);
}

}  // namespace rgix
