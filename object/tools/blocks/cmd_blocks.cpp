// tjtukuai: the references of every named block counted; mkArrow: polyline arrows and the
// library arrow block by two points or along a curve.
#include <cmath>
#include <memory>
#include <string>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/ge/pi.h"
#include "host/rx/print.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/annotations/radius_arrow.h"
#include "object/tools/blocks/arrows.h"
#include "object/tools/blocks/blocks_commands.h"
#include "object/tools/blocks/blocks_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/points.h"

namespace object {
namespace {

// Radius of the small circle that finds the curve's direction when the pick lies on the curve
// itself and no perpendicular can be taken.
constexpr double kProbeRadius = 0.001;

// The references of the block in the whole drawing, its name matched exactly.
int referencesOf(const CString& name) {
  // A selection filter reads the name as a wildcard pattern in which # stands for a digit, so an
  // unescaped C#1 would match C01 instead of itself.
  const std::wstring exact = pxaEscapeWildcards(name.GetString());
  ResbufChain filter(roadFilter({{0, L"INSERT"}, {2, exact.c_str()}}));
  SelectionSetGuard found;
  // A selection that finds nothing also comes back as something other than RTNORM, so an unused
  // block counts 0.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), found.name()) != RTNORM) return 0;
  Adesk::Int32 count = 0;
  acedSSLength(found.name(), &count);
  return count;
}

// Mode 0: a traced path made an arrow; false when it gave too few points or was not appended.
bool polylineArrowAction(const CString& layer, double h) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!M_GetPlineByLineOut(points, bulges)) return false;
  const std::vector<ArrowVertex> vertices = polylineArrow(points, bulges, h);
  // A path without a segment, such as two equal points, yields no vertices, and this ends
  // mkArrow's loop.
  if (vertices.empty()) return false;
  auto arrow = std::make_unique<AcDbPolyline>();
  for (const ArrowVertex& v : vertices)
    arrow->addVertexAt(arrow->numVerts(), v.point, v.bulge, v.startWidth, v.endWidth);
  arrow->setElevation(0);
  arrow->setDatabaseDefaults();
  arrow->setLayer(layer.GetString());
  if (!M_Append(arrow.get())) return false;
  // Once appended, the polyline belongs to the database: it is released and closed, not deleted.
  // On the failed append above, the unique_ptr still owns it and frees it.
  arrow.release()->close();
  return true;
}

// The arrow block at the origin turned towards the direction point, dragged from there: true
// when a place was picked.
bool placeArrowBlock(const CString& layer, double h, const AcGePoint3d& s, const AcGePoint3d& d,
                     double a) {
  const double rotation = arrowBlockRotation(s.convert2d(), d.convert2d(), a);
  ads_name made;
  // The block goes in at the origin because the drag below uses the origin as its base point; the
  // displacement then equals the picked place, and 5,5 puts the block at 5,5.
  if (!M_InsertArrowBlock(AcGePoint3d(0, 0, 0), rotation, layer, h, made)) return false;
  SelectionSetGuard dragged;
  acedSSAdd(made, nullptr, dragged.name());
  const ads_point origin = {0, 0, 0};
  ads_point to;
  return M_Drag(origin, dragged.name(), to, 1) == RTNORM;
}

// The angle runs from the first point to the second: 0,0 and 0,10 give atan2(10, 0), a quarter
// turn. The first point fixes the direction and not the place, which the drag asks for.
bool twoPointAction(const CString& layer, double h) {
  ads_point first, direction;
  if (acedGetPoint(nullptr, kArrowFirstPoint, first) != RTNORM) return false;
  if (acedGetPoint(first, kArrowDirection, direction) != RTNORM) return false;
  AcGePoint3d s, d;
  M_ads_pt(first, s);
  M_ads_pt(direction, d);
  return placeArrowBlock(layer, h, s, d, std::atan2(d.y - s.y, d.x - s.x));
}

bool alongCurveAction(const CString& layer, double h) {
  ads_name picked;
  ads_point at, direction;
  if (acedEntSel(kPickArrowCurve, picked, at) != RTNORM) return false;
  if (acedGetPoint(at, kArrowDirection, direction) != RTNORM) return false;
  AcDbObjectId id;
  if (acdbGetObjectId(id, picked) != Acad::eOk) return false;
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return false;
  AcGePoint3d pick, d, c;
  M_ads_pt(at, pick);
  M_ads_pt(direction, d);
  // A height left in the pick would count in distanceTo, so a pick right over a flat curve at
  // height 0 would miss the branch for picks on the curve.
  pick.z = 0;
  if (curve->getClosestPointTo(pick, c) != Acad::eOk) return false;
  double a = 0;
  if (pick.distanceTo(c) > 0) {
    // The line from the pick to its closest point stands square to the curve, so a quarter turn
    // gives the tangent. On a line along x, a pick at 50,0.0001 gives -90 + 90 = 0 degrees, and
    // one at 50,-0.0001 gives 90 + 90 = 180; arrowBlockRotation gets the direction point to settle
    // which way the arrow faces.
    a = std::atan2(c.y - pick.y, c.x - pick.x) + kPi / 2;
  } else {
    // With the pick on the curve the perpendicular has no length, so the direction is taken from
    // the point to the first place where the curve crosses a tiny circle around it.
    AcDbCircle probe(c, AcGeVector3d(0, 0, 1), kProbeRadius);
    AcGePoint3dArray crossings;
    if (!M_IntersectWith(curve.get(), &probe, AcDb::kOnBothOperands, crossings) ||
        crossings.isEmpty())
      return false;
    a = std::atan2(crossings[0].y - c.y, crossings[0].x - c.x);
  }
  // Closed here so that the curve is not held open while the user drags the block.
  curve.close();
  return placeArrowBlock(layer, h, c, d, a);
}

}  // namespace

void tjtukuai() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  if (!table) return;
  // The ids are copied out so that the table can be closed before the selections run.
  const std::vector<AcDbObjectId> records = table->recordIds();
  table.close();
  acutPrintf(L"\n各图块总数统计如下：");
  int total = 0;
  for (AcDbObjectId id : records) {
    CString name;
    {
      // The inner scope closes the record before its references are searched for; the name is all
      // that is kept.
      Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
      if (!record || record->isErased()) continue;
      name = M_GetTableName(record.get());
    }
    // Layouts and anonymous blocks have names that start with an asterisk, such as *Model_Space or
    // *U7.
    if (name.IsEmpty() || name[0] == L'*') continue;
    const int count = referencesOf(name);
    acutPrintf(L"\n\"%s\"：%d", name.GetString(), count);
    total += count;
  }
  acutPrintf(L"\n总计：%d", total);
}

void mkArrow() {
  // A reference into the module's memory, so the answer is stored as it is given and offered as
  // the default next time.
  int& mode = blocksMemory().arrowMode;
  if (!M_GetInt(kArrowMode, mode, mode, 0)) return;
  const CString layer = M_GetLayerText(L"TX-TXT", 1);
  double h = 3.5;
  M_GetTextHgt(h);
  // A height of zero would leave the arrow without a size, so the default takes its place.
  if (h == 0) h = 3.5;
  bool (*const actions[])(const CString&, double) = {&polylineArrowAction, &twoPointAction,
                                                      &alongCurveAction};
  // The mode indexes a table of three actions, so it has to be 0, 1 or 2 before the loop starts.
  if (mode < 0 || mode > 2) return;
  // The same action repeats with the same layer and height until one returns false, by a cancelled
  // prompt or a failed step.
  while (actions[mode](layer, h)) {
  }
}

}  // namespace object
