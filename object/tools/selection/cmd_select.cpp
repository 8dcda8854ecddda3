// seltxt, selpln, selhtch, SelEnt, EaseEnt and SelEntbyPln: sets by kind, layer, colour or
// boundary, handed to the host as its current selection.
#include <string>
#include <vector>

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/command.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "object/tools/selection/effective_colour.h"
#include "object/tools/selection/report_selection.h"
#include "object/tools/selection/selection_commands.h"
#include "object/tools/selection/selection_memory.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// The layer and DXF name of an entity: false when it does not open.
struct LayerAndKind {
  CString layer, kind;
};
// Leaves out untouched when the entity does not open.
bool readLayerAndKind(AcDbObjectId id, LayerAndKind& out) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return false;
  out.layer = M_GetEntLayer(entity.get());
  // The DXF name is what a group 0 filter compares, so it can go into the filters below as it is.
  out.kind = entity->isA()->dxfName();
  return true;
}
bool readLayerAndKind(const ads_name name, LayerAndKind& out) {
  AcDbObjectId id;
  return acdbGetObjectId(id, name) == Acad::eOk && readLayerAndKind(id, out);
}

// A format with a single %s simply ignores the second argument.
CString formatted(const wchar_t* format, const CString& a, const CString& b = CString()) {
  CString text;
  text.Format(format, a.GetString(), b.GetString());
  return text;
}

// Asks the kind of set, default the last one, and keeps the answer as the next default.
bool askKind(int& kind) {
  // A cancelled prompt changes neither the kind nor the remembered default.
  int answer = 0;
  if (!M_GetInt(kSetKind, selectionMemory().lastKind, answer, 0)) return false;
  selectionMemory().lastKind = answer;
  kind = answer;
  return true;
}

// Same layer, same kind or both as the reference.
void M_SelectSameKind(const ads_name reference, int kind) {
  LayerAndKind ref;
  if (!readLayerAndKind(reference, ref)) return;
  if (kind == 0) {
    ResbufChain filter(acutBuildList(8, ref.layer.GetString(), 0));
    M_SelectAllAndReport(filter.get(), formatted(L"\"%s\"层", ref.layer));
  } else if (kind == 1) {
    ResbufChain filter(acutBuildList(RTDXF0, ref.kind.GetString(), 0));
    M_SelectAllAndReport(filter.get(), formatted(L"\"%s\"", ref.kind));
  } else {
    // Conditions listed side by side already combine as AND; the -4 operators spell it out and
    // have to come in matching pairs.
    ResbufChain filter(acutBuildList(-4, L"<AND", RTDXF0, ref.kind.GetString(), 8,
                                     ref.layer.GetString(), -4, L"AND>", 0));
    M_SelectAllAndReport(filter.get(), formatted(L"\"%s\"层\"%s\"", ref.layer, ref.kind));
  }
}

// Every entity (or every one on the reference's layer) whose effective colour is the
// reference's, made the host's previous selection and reported.
void M_SelectSameColor(const ads_name reference, bool sameLayer) {
  AcCmColor colour;
  CString layer;
  if (!M_GetEntTrueColor(reference, colour, layer)) return;
  ResbufChain onLayer(acutBuildList(8, layer.GetString(), 0));
  // The set is gathered first and compared entity by entity, because a colour filter sees only the
  // colour stored on the entity and would miss one that takes its colour from its layer.
  SelectionSetGuard candidates;
  // A null filter takes the whole drawing; with sameLayer only the reference's layer is searched.
  if (acedSSGet(L"X", nullptr, nullptr, sameLayer ? onLayer.get() : nullptr, candidates.name()) !=
      RTNORM)
    return;
  std::vector<PxaSelectedEntity> same;
  Adesk::Int32 count = 0;
  acedSSLength(candidates.name(), &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name name;
    AcCmColor other;
    CString otherLayer;
    AcDbObjectId id;
    // An entity that fails one of these steps is left out and the loop goes on.
    if (acedSSName(candidates.name(), i, name) != RTNORM ||
        !M_GetEntTrueColor(name, other, otherLayer) || !(other == colour) ||
        acdbGetObjectId(id, name) != Acad::eOk)
      continue;
    same.push_back({id});
  }
  SelectionSetGuard set;
  if (pxaMakeSelectionSet(same, set.name()) != RTNORM) return;
  // Passing the set through SELECT makes it the host's previous selection; the empty string ends
  // the command's own prompt.
  acedCommand(RTSTR, L"_.SELECT", RTPICKS, set.name(), RTSTR, L"", RTNONE);
  M_ReportSelection(set.name(), CString());
}

// Several references: their layers, their kinds or both make the filter.
void M_SelectSameKindMulti(int kind) {
  SelectionSetGuard references;
  const wchar_t* prompts[2] = {kSelectReferences, L""};
  if (acedSSGet(L":$", prompts, nullptr, nullptr, references.name()) != RTNORM) return;
  AcGeIntArray types;
  CStringArray texts;
  // The two arrays run in parallel, one type to one text, so both are filled only through this
  // helper.
  auto add = [&](int type, const CString& text) {
    types.append(type);
    texts.Add(text);
  };
  std::vector<LayerAndKind> refs;
  for (AcDbObjectId id : pxaSelectionSetIds(references.name())) {
    LayerAndKind ref;
    if (readLayerAndKind(id, ref)) refs.push_back(ref);
  }
  // Without a readable reference there would be no condition to filter by.
  if (refs.empty()) return;
  auto addGroup = [&](int type, bool layers) {
    // One reference with kind 0 or 1 needs no OR around its single condition. When both are asked
    // for, each group is bracketed even with one member.
    const bool bracket = refs.size() > 1 || (kind != 0 && kind != 1);
    if (bracket) add(-4, L"<OR");
    for (const LayerAndKind& ref : refs) add(type, layers ? ref.layer : ref.kind);
    if (bracket) add(-4, L"OR>");
  };
  if (kind == 0) {
    addGroup(8, true);
  } else if (kind == 1) {
    addGroup(0, false);
  } else {
    // Layers and kinds are grouped separately, so the filter accepts each combination of them. A
    // LINE on layer A and a CIRCLE on layer B give (A or B) and (LINE or CIRCLE), which also takes
    // a CIRCLE on A.
    add(-4, L"<AND");
    addGroup(8, true);
    addGroup(0, false);
    add(-4, L"AND>");
  }
  ResbufChain filter(M_BuildList(types, texts));
  const wchar_t* pick[2] = {kSelectOrAll, L""};
  SelectionSetGuard set;
  const int rc = acedSSGet(L":$", pick, nullptr, filter.get(), set.name());
  // Cancel stops here, while ending the prompt without a selection falls through to a search of
  // the whole drawing with the same filter.
  if (rc == RTCAN) return;
  if (rc != RTNORM && acedSSGet(L"X", nullptr, nullptr, filter.get(), set.name()) != RTNORM) return;
  M_ReportSelection(set.name(), CString());
}

// Takes over the filter list and frees it on return, so callers can pass a freshly built one
// directly.
void selectAllOf(resbuf* filter, const wchar_t* kind) {
  ResbufChain owned(filter);
  M_SelectAllAndReport(owned.get(), kind);
}

// The boundary of a polyline for a window-polygon selection, arcs as chords about 1 unit long;
// empty when it makes no valid boundary.
std::vector<AcGePoint3d> M_PlineToPointList(const AcDbPolyline* polyline) {
  AcGePoint2dArray points;
  if (!M_GetArcPlineVertex(polyline, 1, points) || !M_CheckBorder(points)) return {};
  std::vector<AcGePoint3d> ring;
  for (const AcGePoint2d& p : points) ring.emplace_back(p.x, p.y, 0);
  return ring;
}

}  // namespace

// The filter matches the exact type name, so multiline texts, whose type is MTEXT, are not
// included.
void seltxt() { selectAllOf(acutBuildList(RTDXF0, L"TEXT", 0), L"\"TEXT\""); }

// Polylines come under two type names, the older POLYLINE and the lightweight LWPOLYLINE; the
// report names both as POLYLINE.
void selpln() {
  selectAllOf(acutBuildList(-4, L"<OR", RTDXF0, L"POLYLINE", RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0),
              L"\"POLYLINE\"");
}

void selhtch() { selectAllOf(acutBuildList(RTDXF0, L"hatch", 0), L"\"HATCH\""); }

// A picked entity serves as the single reference, while the keyword M switches to several
// references. The kind is asked after that choice in both cases.
void SelEnt() {
  AcDbObjectId id;
  ads_point pick;
  std::wstring keyword;
  const int rc = pxaAskForEntityOrKeyword(kPickReference, L"M m", id, pick, nullptr, keyword);
  int kind = 0;
  if (rc == RTKWORD) {
    if (askKind(kind)) M_SelectSameKindMulti(kind);
    return;
  }
  ads_name reference;
  // The kind is asked last, so a failed pick leaves the remembered default alone.
  if (rc != RTNORM || acdbGetAdsName(reference, id) != Acad::eOk || !askKind(kind)) return;
  // A kind outside 0 to 4 selects nothing; it stays the next default all the same.
  if (kind == 3 || kind == 4)
    M_SelectSameColor(reference, kind == 4);
  else if (kind >= 0 && kind <= 2)
    M_SelectSameKind(reference, kind);
}

// Erases all entities with the type and layer of the picked one, itself included. The search
// covers the whole drawing, not just the visible part, and nothing is asked before erasing.
void EaseEnt() {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickKindToErase, picked, at) != RTNORM) return;
  LayerAndKind ref;
  if (!readLayerAndKind(picked, ref)) return;
  ResbufChain filter(acutBuildList(-4, L"<AND", RTDXF0, ref.kind.GetString(), 8,
                                   ref.layer.GetString(), -4, L"AND>", 0));
  SelectionSetGuard same;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), same.name()) != RTNORM) return;
  // Entities that do not open for writing are passed over and stay in the drawing.
  for (AcDbObjectId id : pxaSelectionSetIds(same.name()))
    if (Opened<AcDbEntity> entity{id, AcDb::kForWrite}) entity->erase();
}

void SelEntbyPln() {
  // Only lightweight polylines can be picked, which is the type that opens as AcDbPolyline below.
  ResbufChain polylines(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  const wchar_t* prompts[2] = {kSelectBoundaryPline, L""};
  SelectionSetGuard picked;
  if (acedSSGet(L"_:S:$", prompts, nullptr, polylines.get(), picked.name()) != RTNORM) return;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(picked.name());
  // Single selection mode ends after one pick, but that pick may still bring in several entities,
  // so the count is checked.
  if (ids.length() != 1) return;
  std::vector<AcGePoint3d> ring;
  {
    // The points are copied out and the polyline is closed at the end of this block, before the
    // selection runs.
    Opened<AcDbPolyline> boundary(ids[0], AcDb::kForRead);
    if (!boundary) return;
    ring = M_PlineToPointList(boundary.get());
  }
  // An empty ring, returned when the boundary is not valid, is caught here too.
  if (ring.size() < 3) {
    acutPrintf(L"\n操作失败，边界线有自交叉!");
    return;
  }
  // The chain owns the first node and with it the whole list, while last only marks the tail where
  // the next point is linked.
  ResbufChain chain(nullptr);
  resbuf* last = nullptr;
  for (const AcGePoint3d& p : ring) {
    resbuf* point = acutNewRb(RT3DPOINT);
    point->resval.rpoint[0] = p.x;
    point->resval.rpoint[1] = p.y;
    point->resval.rpoint[2] = 0;
    if (last)
      last->rbnext = point;
    else
      chain.reset(point);
    last = point;
  }
  SelectionSetGuard inside;
  // WP takes only what lies wholly inside the polygon; entities crossing the boundary stay out.
  if (acedSSGet(L"WP", chain.get(), nullptr, nullptr, inside.name()) != RTNORM) return;
  M_ReportSelection(inside.name(), CString());
}

}  // namespace object
