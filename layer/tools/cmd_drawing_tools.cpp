// delshort, allz0 and boundbox: short curves erased, entities flattened, the extents of a
// selection drawn and measured.
#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "layer/tools/flatten.h"
#include "layer/tools/tools_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace layer {
namespace {

// A selection with the prompt; Enter or any answer but a cancel takes every entity that passes
// the filter. False on a cancel.
bool selectOrAll(const wchar_t* prompt, const resbuf* filter, SelectionSetGuard& set) {
  // The mode :$ makes acedSSGet show these texts instead of its own: the first while adding, the
  // second, here empty, while removing.
  const wchar_t* prompts[2] = {prompt, L""};
  const int answer = acedSSGet(L":$", prompts, nullptr, filter, set.name());
  if (answer == RTCAN) return false;
  // A picked set is kept as it is. Otherwise X searches the whole drawing with the same filter,
  // and the result is still false if nothing passes.
  return answer == RTNORM || acedSSGet(L"X", nullptr, nullptr, filter, set.name()) == RTNORM;
}

// Runs the work on every entity of the set under the progress meter, until a user break.
template <class Work>
void forEachWithMeter(const AcDbObjectIdArray& ids, Work work) {
  acedSetStatusBarProgressMeter(L"正在处理", 0, ids.length());
  // The break is asked for before each entity, so a stop leaves the rest alone while the work
  // already done stays done.
  for (int i = 0; i < ids.length() && !acedUsrBrk(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    work(ids[i]);
  }
  // Reached after a break as well, so the meter does not stay in the status bar.
  acedRestoreStatusBar();
}

// The length is the distance along the curve at its end parameter. False if either query fails,
// and then the length must not be used.
bool lengthOf(const AcDbCurve* curve, double& length) {
  double end = 0;
  return curve->getEndParam(end) == Acad::eOk && curve->getDistAtParam(end, length) == Acad::eOk;
}

}  // namespace

// Asks for the length first and the selection second; a cancel at either leaves before anything is
// opened.
void DelShortCmd() {
  double shortest = 0.1;
  if (!M_GetDist(kShortestLength, 0.1, shortest, 0)) return;
  SelectionSetGuard set;
  if (!selectOrAll(kSelectOrAll, nullptr, set)) return;
  int erased = 0;
  forEachWithMeter(pxaSelectionSetIds(set.name()), [&](AcDbObjectId id) {
    Opened<AcDbCurve> curve(id, AcDb::kForWrite);
    double length = 0;
    // Entities that are no curves fail to open as one and are passed over. The limit itself counts
    // as short: with 0.1, a circle of radius 0.01 goes, being about 0.063 long. An erase that
    // fails is not counted.
    if (curve && lengthOf(curve.get(), length) && length <= shortest && curve->erase() == Acad::eOk)
      ++erased;
  });
  acutPrintf(L"\n共计删除实体%d个!", erased);
}

void AllZ0Cmd() {
  // The pair of -4 entries brackets the type names into one OR, so an entity passes if it is any
  // of them; the final 0 ends the list. POLYLINE takes in both the older 2D polylines and the 3D
  // ones.
  ResbufChain filter(acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"ARC", RTDXF0, L"CIRCLE",
                                   RTDXF0, L"ELLIPSE", RTDXF0, L"POLYLINE", RTDXF0, L"LWPOLYLINE",
                                   RTDXF0, L"SPLINE", RTDXF0, L"text", RTDXF0, L"mtext", RTDXF0,
                                   L"hatch", RTDXF0, L"DIMENSION", -4, L"OR>", 0));
  SelectionSetGuard set;
  if (!selectOrAll(kSelectCurvesOrAll, filter.get(), set)) return;
  forEachWithMeter(pxaSelectionSetIds(set.name()), [](AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // An entity that cannot be opened for writing is skipped and the run goes on.
    if (entity) FlattenEntity(entity.get());
  });
}

void BoundBoxCmd() {
  SelectionSetGuard set;
  const wchar_t* prompts[2] = {kSelectToBound, L""};
  // Unlike selectOrAll, an empty selection here ends the command and does not fall back to the
  // whole drawing.
  if (acedSSGet(L":$", prompts, nullptr, nullptr, set.name()) != RTNORM) return;
  const CString layerName = M_GetLayerText(L"TX-TUK", 1);
  AcDbExtents box;
  bool known = false;
  for (AcDbObjectId id : pxaSelectionSetIds(set.name())) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents extents;
    if (!entity || entity->getGeomExtents(extents) != Acad::eOk) continue;
    // The first extents become the box outright, so the starting value of an empty AcDbExtents
    // never enters the result.
    if (known)
      box.addExt(extents);
    else
      box = extents;
    known = true;
  }
  if (!known) return;
  const AcGePoint3d low = box.minPoint(), high = box.maxPoint();
  // Only a box without width and height is refused. A level line from (0,0) to (5,0) still gets
  // its outline and reports 5.000 by 0.000.
  if (low.x == high.x && low.y == high.y) return;
  auto* outline = new AcDbPolyline;
  // Counterclockwise from the upper right. A circle at (3,4) with radius 5 gives (8,9), (-2,9),
  // (-2,-1), (8,-1).
  const AcGePoint2d corners[] = {
      {high.x, high.y}, {low.x, high.y}, {low.x, low.y}, {high.x, low.y}};
  for (int i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
  outline->setClosed(true);
  // The defaults include the layer, so they have to come before setLayer or they would replace it.
  outline->setDatabaseDefaults();
  outline->setLayer(layerName);
  outline->setConstantWidth(0);
  // Until the append succeeds the polyline belongs to this function and is deleted on failure;
  // afterwards it belongs to the drawing and is only closed.
  if (!M_Append(outline)) {
    delete outline;
    return;
  }
  outline->close();
  acutPrintf(L"\n长：%.3f 高：%.3f", high.x - low.x, high.y - low.y);
}

}  // namespace layer
