/*
 * Turns a closed outline and the dialog's values into a building entity, and carries values
 * between existing buildings and the dialog. An outline is first stripped of repeated points,
 * refused if its edges cross, cleaned and tested for area; only then is the entity filled and
 * appended. The entity stores one height per floor, while the dialog holds a floor count and a
 * single height, so the code converts between the two forms in both directions.
 */
#include "building/placement/placement.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/text_styles.h"

namespace building {

namespace {

// Edges shorter than this count as points and cross nothing.
constexpr double kShortestEdge = 0.001;
// Index of the first entry in the dialog's building type list.
constexpr Adesk::UInt16 kHousing = 0;  // 住宅: no inner line

// The six materials of a new building, made when the drawing lacks them.
struct Materials {
  AcDbHardPointerId wall, window, balcony, slope, eave, roof;
};

Materials buildingMaterials() {
  const Adesk::UInt32 white = packedRgb(255, 255, 255);
  Materials m;
  M_AddNonMat(L"墙面", white, m.wall);
  M_AddNonMat(L"窗户", white, m.window);
  M_AddNonMat(L"阳台", white, m.balcony);
  M_AddNonMat(L"坡屋顶", white, m.slope);
  M_AddNonMat(L"坡屋檐", white, m.eave);
  M_AddNonMat(L"平屋顶", packedRgb(139, 161, 162), m.roof);
  return m;
}

// For example, 90 degrees gives about 1.5708.
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// A two-vertex polyline of the edge with its bulge.
std::unique_ptr<AcDbPolyline> edgeLine(const AcGePoint2d& from, const AcGePoint2d& to,
                                       double bulge, double followingBulge) {
  auto edge = std::make_unique<AcDbPolyline>(2);
  edge->addVertexAt(0, from, bulge);
  // The polyline is open, so the bulge of its second vertex shapes no segment.
  edge->addVertexAt(1, to, followingBulge);
  return edge;
}

}  // namespace

// Tests two edges, straight or curved, by intersecting temporary polylines that never enter the
// drawing. Neither edge is extended, and a failed intersection call counts as no crossing.
int SegmentsIntersect(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                      const AcGePoint2d& p4, double bulge1, double bulge2, double bulge3,
                      double bulge4) {
  if (p1.distanceTo(p2) < kShortestEdge || p3.distanceTo(p4) < kShortestEdge) return 0;
  const std::unique_ptr<AcDbPolyline> first = edgeLine(p1, p2, bulge1, bulge2);
  const std::unique_ptr<AcDbPolyline> second = edgeLine(p3, p4, bulge3, bulge4);
  AcGePoint3dArray crossings;
  return first->intersectWith(second.get(), AcDb::kOnBothOperands, crossings) == Acad::eOk &&
                 !crossings.isEmpty()
             ? 1
             : 0;
}

// Compares each edge with those that do not touch it, since neighbours share a point and would be
// reported as crossing. Arrays of different length give 0, the same answer as an outline without
// crossings.
int OutlineSelfIntersects(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  const int n = points.length();
  if (n != bulges.length()) return 0;
  // The last point repeats the first: the edge into it runs back to point 0.
  auto next = [n](int k) { return k + 1 < n - 1 ? k + 1 : 0; };
  for (int i = 0; i < n; ++i) {
    // Edge 0 also touches the closing edge n - 2, so its loop stops before that one. For a square
    // with 5 points, edge 0 meets only edge 2, and edge 1 meets edge 3. Index 4 starts at the
    // repeated point, has no length and is dropped by the length test.
    const int last = i == 0 ? n - 2 : n;
    for (int j = i + 2; j < last; ++j)
      if (SegmentsIntersect(points[i], points[next(i)], points[j], points[next(j)], bulges[i],
                            bulges[next(i)], bulges[j], bulges[next(j)]))
        return 1;
  }
  return 0;
}

// The arrays come by value because the cleaning steps change them; the caller's outline stays as
// drawn.
int BuildFromOutline(const BuildingSettings& settings, const CString& layer,
                     AcGePoint2dArray points, AcGeDoubleArray bulges) {
  M_MakePxaStyle(0);
  M_DelPLineRepeatPts(points, bulges);
  // Crossing edges refuse the outline before loops are cut out: cutting first would keep one
  // loop of a figure-eight as a building. What is cut then lies where the test does not look.
  if (OutlineSelfIntersects(points, bulges)) return 0;
  M_DelSelfInterPts(points, bulges);
  if (!M_HasArea(points, bulges)) return 0;
  return CreateBuilding(settings, layer, points, bulges);
}

int CreateBuilding(const BuildingSettings& settings, const CString& layer,
                   const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  if (points.length() < 2) return 0;
  const Materials materials = buildingMaterials();
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  const PlacementValues& v = settings.values;
  const BuildDefaults& d = settings.defaults;
  AcGeDoubleArray heights;
  // One entry per floor: 3 floors of 3.0 give 3.0, 3.0, 3.0.
  for (int f = 0; f < v.floors; ++f) heights.append(v.floorHeight);

  auto b = std::make_unique<AcDbPxaBuild>();
  b->addPline(points, bulges);
  b->setTxtpoint(points);
  b->setBudtype(static_cast<Adesk::UInt16>(v.budType));
  b->setTxtstyId(style);
  b->setFloorhgts(heights);
  b->setHatchColor1(v.fillColor1);
  b->setHatchColor2(v.fillColor2);
  b->setShdwcolor(v.shadowColor);
  b->setElev(v.elevation);
  b->setParkhgt(v.stiltHeight);
  b->setMaterialId(materials.wall);
  b->setRoofMatId(materials.roof);
  b->setWinMatId(materials.window);
  b->setBalMatId(materials.balcony);
  b->setSlopeMatId(materials.slope);
  b->setEaveMatId(materials.eave);
  b->setTxthgt(d.textHeight);
  // The fill before the shadow: a shadow turns the fill on.
  b->setShowSoildFlg(d.showFill);
  b->setShowShadowFlg(d.showShadow);
  b->setShowFloorFlg(d.showFloors);
  b->setShowBalconyFlg(d.showBalconies);
  b->setShowPillarFlg(d.showPillars);
  b->setShowXtlineFlg(d.showDetail);
  b->setIsOldBuildFlg(settings.isExisting);
  b->setWinFrameFlg(d.showWindowFrames);
  b->setWinTextureFlg(d.singleWindowTexture);
  b->setGradientnm(d.gradientKind);
  b->setColorang(radians(d.gradientAngle));
  b->setShdwang(radians(d.shadowAngle));
  b->setShdwdist(d.shadowLength);
  b->setTopwallhgt(d.parapetHeight);
  b->setOffdist(d.innerOffset);
  b->setLinewidth(d.lineWidth);
  b->setShowInnerFlg(v.budType != kHousing ? 1 : 0);
  // An existing building is drawn with line width 0, overriding the default set above.
  if (settings.isExisting) b->setLinewidth(0);
  b->setLayer(layer.GetString(), true);
  // If the append fails, the pointer still owns the building and deletes it on return. After
  // success the drawing owns it, so it is released and closed.
  if (!M_Append(b.get())) return 0;
  b.release()->close();
  return 1;
}

// When the building does not open, colours, elevation and stilt height stay as in current, but
// type and floor count become 0 and the floor height 3.0.
PlacementValues valuesOfBuilding(AcDbObjectId id, const PlacementValues& current) {
  PlacementValues values = current;
  Adesk::UInt16 type = 0;
  AcGeDoubleArray heights;
  if (Opened<AcDbPxaBuild> b(id, AcDb::kForRead); b) {
    b->floorhgts(heights);
    b->budtype(type);
    b->hatchColor1(values.fillColor1);
    b->hatchColor2(values.fillColor2);
    b->shdwcolor(values.shadowColor);
    b->elev(values.elevation);
    b->parkhgt(values.stiltHeight);
  }
  values.budType = type;
  values.floors = heights.length();
  // The dialog has room for one height, so the tallest floor is taken: 4.5, 3.0, 3.0 reads as 3
  // floors of 4.5.
  values.floorHeight = heights.isEmpty() ? 3.0 : *std::max_element(heights.begin(), heights.end());
  return values;
}

// Overwrites only the values the dialog edits; text height, display flags and the existing mark of
// each building stay. Floors of different heights all become equal.
void giveValues(const PlacementValues& values, const AcDbObjectIdArray& ids) {
  AcGeDoubleArray heights;
  for (int f = 0; f < values.floors; ++f) heights.append(values.floorHeight);
  for (AcDbObjectId id : ids) {
    Opened<AcDbPxaBuild> b(id, AcDb::kForWrite);
    // An entity that does not open for writing is passed over and the rest still get the values.
    if (!b) continue;
    b->setBudtype(static_cast<Adesk::UInt16>(values.budType));
    b->setFloorhgts(heights);
    b->setHatchColor1(values.fillColor1);
    b->setHatchColor2(values.fillColor2);
    b->setShdwcolor(values.shadowColor);
    b->setElev(values.elevation);
    b->setParkhgt(values.stiltHeight);
  }
}

}  // namespace building
