/*
 * Turns a small layout (centre line with bulges, strip widths, end heights, junction radii) into a
 * complete road entity, and places four such roads in model space. The side lines are offset from
 * the centre line first, then heights, junction arcs and mesh follow in a fixed order, because
 * each step reads what earlier ones stored in the road. Layers, text style and materials are found
 * through the host's working database; without one their ids stay unset and the geometry is still
 * built.
 */
#include "plandb/entities/road/tests/sample/road_sample.h"

#include <cmath>
#include <cwchar>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symboltable.h"
#include "host/ge/matrix3d.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/road_parm_fields.h"
#include "plandb/helpers/text_styles.h"

namespace road_sample {

namespace {

// The colour of the shells in a shaded view.
constexpr Adesk::UInt16 kShellColour = 8;

// Packed red + 256 green + 65536 blue.
constexpr Adesk::UInt32 rgb(int red, int green, int blue) {
  // Each part must lie in 0 to 255, or it spills into the next one: rgb(70, 70, 75) is 70 + 17920
  // + 4915200 = 4933190.
  return static_cast<Adesk::UInt32>(red + 256 * green + 65536 * blue);
}

AcDbHardPointerId layerId(const wchar_t* key) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return AcDbHardPointerId();
  const CString name = M_GetLayerText(CString(key), 1);
  return AcDbHardPointerId(acdbSymbolLookup(db->layerTableId(), name.GetString()));
}

// A failed call gives a null id, whatever it may have left in the output argument.
AcDbHardPointerId material(const wchar_t* name, Adesk::UInt32 colour) {
  AcDbHardPointerId id;
  if (!acdbHostApplicationServices()->workingDatabase() || !M_AddNonMat(CString(name), colour, id))
    return AcDbHardPointerId();
  return id;
}

// The line offset from the centre line by the distance (positive to its right), as points at
// z 0 and bulges; empty when the offset fails.
void offsetLine(const AcDbPolyline& centre, double distance, AcGePoint3dArray& points,
                AcGeDoubleArray& bulges) {
  // The offset curves are new objects owned by the caller. Each is taken into a unique_ptr before
  // the test that skips it, so pieces after the first are deleted too, though only the first is
  // used.
  AcDbVoidPtrArray curves;
  if (centre.getOffsetCurves(distance, curves) != Acad::eOk) return;
  for (int i = 0; i < curves.length(); ++i) {
    std::unique_ptr<AcRxObject> owned(static_cast<AcRxObject*>(curves[i]));
    const AcDbPolyline* line = AcDbPolyline::cast(owned.get());
    if (i != 0 || !line) continue;
    for (unsigned v = 0; v < line->numVerts(); ++v) {
      AcGePoint2d p;
      double bulge = 0;
      line->getPointAt(v, p);
      line->getBulgeAt(v, bulge);
      points.append(AcGePoint3d(p.x, p.y, 0));
      bulges.append(bulge);
    }
  }
}

}  // namespace

// Gives two groups of three points, left side then right, at z 0 except for the mark of a half
// arc. The centre line needs at least two points, and the red and kerb lines must already be set.
AcGePoint3dArray junctionArcs(const AcdbPxaxgRoad& road, bool atEnd, bool kerb, double radius,
                              bool half) {
  const plandb::road::RoadData& d = road.data();
  const AcGePoint3dArray& c = d.cenpts;
  // Along the road at this end, and away from it.
  const AcGePoint3d a = atEnd ? c[c.length() - 2] : c[0];
  const AcGePoint3d b = atEnd ? c.last() : c[1];
  AcGeVector3d t(b.x - a.x, b.y - a.y, 0);
  t.normalize();
  const AcGeVector3d away = atEnd ? t : -t;
  AcGePoint3dArray groups;
  for (bool left : {true, false}) {
    const AcGeVector3d out = left ? AcGeVector3d(-t.y, t.x, 0) : AcGeVector3d(t.y, -t.x, 0);
    const AcGePoint3dArray& red = left ? d.lhxpts : d.rhxpts;
    const AcGePoint3dArray& side = kerb ? (left ? d.lbxpts : d.rbxpts) : red;
    const AcGePoint3d redEnd = atEnd ? red.last() : red.first();
    const AcGePoint3d end = atEnd ? side.last() : side.first();
    // Red line and kerb arcs share this centre, placed from the red line's end, so they stay
    // parallel. At the start of the junction layout the left red line ends at (120, 8) and the
    // kerb at (120, 5): with radius 8.5 the centre is (120, 16.5), and r is 8.5 for the red line
    // and 11.5 for the kerb.
    const AcGePoint3d centre = AcGePoint3d(redEnd.x, redEnd.y, 0) + out * radius;
    const double r = centre.distanceTo(AcGePoint3d(end.x, end.y, 0));
    // 0 degrees is the end of the side line itself, 90 degrees the point straight out from the
    // centre along the road's direction.
    auto at = [&](double degrees) {
      const double angle = degrees * M_PI / 180;
      return centre + (-out * std::cos(angle) + away * std::sin(angle)) * r;
    };
    // A half arc runs from its middle back to the side line's end, the opposite direction to a
    // full arc.
    if (half) {
      AcGePoint3d mid = at(45);
      mid.z = -1;  // a half arc, to be completed
      groups.append(mid);
      groups.append(at(22.5));
      groups.append(at(0));
    } else {
      groups.append(at(0));
      groups.append(at(45));
      groups.append(at(90));
    }
  }
  return groups;
}

// The caller owns the returned road until it is appended to a database. The layout needs one bulge
// for each centre point.
AcdbPxaxgRoad* makeRoad(const RoadLayout& layout) {
  auto* road = new AcdbPxaxgRoad;
  AcDbPolyline centre;
  for (int i = 0; i < layout.centre.length(); ++i)
    centre.addVertexAt(static_cast<unsigned>(i), layout.centre[i], layout.bulges[i]);

  // The strips: the first and the last are the sidewalks.
  const plandb::RoadParmFields parm = plandb::splitRoadParm(layout.roadParm);
  // Field 0 is not a width and is passed over, as are fields that read as 0 or less. "1;3;14;3"
  // gives first 3, last 3 and total 20, so the offsets are -10, -7, 0, 7, 10 and the carriageway
  // is 14 wide.
  double total = 0, first = 0, last = 0;
  for (int i = 1; i < plandb::kRoadParmFields; ++i) {
    const double width = std::wcstod(parm.fields[static_cast<size_t>(i)].GetString(), nullptr);
    if (width <= 0) continue;
    if (first == 0) first = width;
    last = width;
    total += width;
  }
  const double offsets[] = {-total / 2, -(total / 2 - first), 0, total / 2 - last, total / 2};
  AcGePoint3dArray points[5];
  AcGeDoubleArray bulges[5];
  for (int line = 0; line < 5; ++line) {
    // The centre line is copied, not offset by 0, so its vertices and bulges are exactly the
    // layout's.
    if (line == 2) {
      for (int i = 0; i < layout.centre.length(); ++i)
        points[2].append(AcGePoint3d(layout.centre[i].x, layout.centre[i].y, 0));
      bulges[2] = layout.bulges;
      continue;
    }
    offsetLine(centre, offsets[line], points[line], bulges[line]);
  }
  road->setLhxpts(points[0]), road->setLhxbugs(bulges[0]);
  road->setLbxpts(points[1]), road->setLbxbugs(bulges[1]);
  road->setCenpts(points[2]), road->setCenbugs(bulges[2]);
  road->setRbxpts(points[3]), road->setRbxbugs(bulges[3]);
  road->setRhxpts(points[4]), road->setRhxbugs(bulges[4]);

  road->setLayerzxId(layerId(L"DL-ZX"));
  road->setLayerbxId(layerId(L"DL-BX"));
  road->setLayerhxId(layerId(L"DL-HX"));
  AcDbObjectId style;
  if (acdbHostApplicationServices()->workingDatabase() && M_MakePxaStyle(0, style))
    road->setTextstyle(AcDbHardPointerId(style));
  road->setRoadzxId(material(L"路面-沥青", rgb(70, 70, 75)));
  road->setRoadbxId(material(L"人行道-砖", rgb(190, 160, 140)));
  road->setRoadhxId(material(L"侧石-花岗岩", rgb(200, 200, 200)));
  road->setRoadpm(layout.roadParm);
  road->setHxwidth(total);
  road->setCdwidth(total - first - last);
  road->setTexthgt(3.5);
  road->setColorzx(rgb(90, 90, 90));
  road->setColorbx(rgb(220, 200, 180));
  road->setPatnm(CString(L"AR-SAND"));
  road->setViewcenflg(1);
  road->setViewnameflg(1);
  // The labels along the centre line, beside it.
  road->M_CalNamePoint();

  // Heights at the ends, spread along the centre line, then taken over by the sides and arcs.
  road->M_SetRoadHgt(AcGePoint3d(layout.centre[0].x, layout.centre[0].y, layout.startHeight));
  road->M_SetRoadHgt(AcGePoint3d(layout.centre.last().x, layout.centre.last().y, layout.endHeight));
  road->M_CalCenHgts();
  // The arcs are worked out from the side lines stored above. The second argument of setArcpts is
  // 0 for the red line and 1 for the kerb; a radius of 0 leaves this end without arcs.
  if (layout.startRadius > 0) {
    road->setArcpts(junctionArcs(*road, false, false, layout.startRadius, false), 0);
    road->setArcpts(junctionArcs(*road, false, true, layout.startRadius, false), 1);
  }
  if (layout.endRadius > 0) {
    road->setArcpts(junctionArcs(*road, true, false, layout.endRadius, true), 0);
    road->setArcpts(junctionArcs(*road, true, true, layout.endRadius, true), 1);
  }
  using Get = Acad::ErrorStatus (AcdbPxaxgRoad::*)(AcGePoint3dArray&) const;
  using Set = Acad::ErrorStatus (AcdbPxaxgRoad::*)(AcGePoint3dArray);
  const std::pair<Get, Set> sides[] = {{&AcdbPxaxgRoad::lhxpts, &AcdbPxaxgRoad::setLhxpts},
                                       {&AcdbPxaxgRoad::lbxpts, &AcdbPxaxgRoad::setLbxpts},
                                       {&AcdbPxaxgRoad::rbxpts, &AcdbPxaxgRoad::setRbxpts},
                                       {&AcdbPxaxgRoad::rhxpts, &AcdbPxaxgRoad::setRhxpts}};
  // The getters fill a copy, so each side must be set back after it has received its heights. The
  // centre line is not in the list, as it already has them.
  for (const auto& [get, set] : sides) {
    AcGePoint3dArray side;
    (road->*get)(side);
    road->M_SetPlineZvalu(side);
    (road->*set)(side);
  }
  road->M_SetArcZvalu();
  // The mesh comes last, when lines and arcs have their final heights; moving the road later calls
  // for a new one.
  road->M_CalMesh();
  return road;
}

RoadLayout straightLayout() {
  RoadLayout s;
  s.centre.append(AcGePoint2d(0, 0));
  s.centre.append(AcGePoint2d(40, 0));
  s.centre.append(AcGePoint2d(80, 0));
  s.bulges = AcGeDoubleArray();
  for (int i = 0; i < 3; ++i) s.bulges.append(0.0);
  s.roadParm = L"1;3;14;3";
  s.startHeight = 10;
  s.endHeight = 11.2;
  return s;
}

RoadLayout curvedLayout() {
  RoadLayout s;
  // A straight run, a quarter turn to the left of radius 40, and another straight run.
  s.centre.append(AcGePoint2d(0, 60));
  s.centre.append(AcGePoint2d(30, 60));
  s.centre.append(AcGePoint2d(70, 100));
  s.centre.append(AcGePoint2d(70, 130));
  s.bulges.append(0.0);
  // A bulge is the tangent of a quarter of the arc's angle: 90 / 4 = 22.5 degrees, or pi / 8.
  // Positive turns left, and the value belongs to the segment that starts at its vertex.
  s.bulges.append(std::tan(M_PI / 8));
  s.bulges.append(0.0);
  s.bulges.append(0.0);
  s.roadParm = L"1;4;16;4";
  s.startHeight = 11;
  s.endHeight = 12.5;
  return s;
}

// Five points 40 apart, from x 260 to 420. addAll gives each of them its own height, so the number
// of points must match its table.
RoadLayout profileLayout() {
  RoadLayout s;
  for (int i = 0; i < 5; ++i) {
    s.centre.append(AcGePoint2d(260 + 40 * i, 0));
    s.bulges.append(0.0);
  }
  s.roadParm = L"1;3;10;3";
  s.startHeight = 10;
  s.endHeight = 12.2;
  return s;
}

// With both radii set, the road gets full arcs at its start and half arcs at its end.
RoadLayout junctionLayout() {
  RoadLayout s;
  s.centre.append(AcGePoint2d(120, 0));
  s.centre.append(AcGePoint2d(200, 0));
  s.bulges.append(0.0);
  s.bulges.append(0.0);
  s.roadParm = L"1;3;10;3";
  s.startHeight = 10.5;
  s.endHeight = 10;
  s.startRadius = 8.5;
  s.endRadius = 10.4;
  return s;
}

// The roads go into the given database, but their layers, style and materials come from the
// working one, so the two must be the same.
void addAll(AcDbDatabase& db) {
  M_MakePxaStyle(0);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  const std::pair<RoadLayout, const wchar_t*> roads[] = {{straightLayout(), L"东西一路"},
                                                         {curvedLayout(), L"滨河路"},
                                                         {junctionLayout(), L"纬二路"},
                                                         {profileLayout(), L"沿江路"}};
  int n = 0;
  for (const auto& [layout, name] : roads) {
    AcdbPxaxgRoad* road = makeRoad(layout);
    road->setName(CString(name));
    road->setColorIndex(kShellColour);
    // The cases follow the order of the table above; reordering the roads would hand their
    // switches to other ones.
    switch (n++) {
      case 0:  // fills, hatch and slope label; edge walls, dashes and pillars in 3D
        // Off the plan origin, where the surface leaves out its faces.
        road->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, -40, 0)));
        // The mesh from makeRoad was built before the move, so it is worked out again at the new
        // place.
        road->M_CalMesh();
        road->setViewsoildflg(1);
        road->setViewhatchflg(1);
        road->setViewpoduflg(1);
        road->setViewbordflg(1);
        road->setViewpillarflg(1);
        road->setPillarElv(5);
        break;
      case 1: road->setViewhatchflg(1); break;
      case 2: road->setViewsoildflg(1); break;
      case 3: {  // shown as its longitudinal profile
        AcGePoint3dArray centre;
        road->cenpts(centre);
        const double heights[] = {10, 12.5, 11.8, 13.6, 12.2};
        for (int i = 0; i < centre.length(); ++i) centre[i].z = heights[i];
        road->setCenpts(centre);
        road->setViewsectflg(1);
        break;
      }
    }
    AcDbObjectId id;
    // Once appended, the road belongs to the database and is closed, not deleted.
    space->appendAcDbEntity(id, road);
    road->close();
  }
}

}  // namespace road_sample
