/*
 * Replaces the corner of two lines by a straight cut line, placed by sight distance or by the
 * corner's angle. M_GetCenterCrossings fills the records beforehand with the points that lie a
 * sight distance from a crossing along its roads; without records only the angle can give a cut.
 * M_MakeSightCorner works out both candidates, picks one, trims the two lines and draws the cut
 * line between them. Records are matched to lines by the road ids within the side tags.
 */
#include "object/road/junctions/sight_cut.h"

#include <cmath>
#include <cwchar>
#include <limits>
#include <numbers>
#include <vector>

#include "host/db/circularcurve.h"
#include "host/db/extents.h"
#include "host/db/opened.h"
#include "object/road/junctions/line_ops.h"
#include "object/road/junctions/meeting_boxes.h"
#include "object/road/road_layers/road_layers_memory.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Sight distance by red-line width: each band from its floor up to the next floor.
struct SightBand {
  double floor, distance;
};
// The floors must rise, because M_GetSightDistance lets the last floor reached win.
constexpr SightBand kSightBands[] = {{0, 10},  {12, 15}, {15, 20},  {18, 30}, {20, 40},
                                     {25, 45}, {30, 50}, {35, 60},  {40, 65}, {41, 70},
                                     {50, 80}, {55, 90}, {60, 100}, {70, 160}};
constexpr double kSightCeiling = 1000;

// Cut distance by the smaller width: each band above its floor up to its ceiling.
struct CutBand {
  double ceiling, distance;
};
// The ceilings must rise, because M_GetCutDistance stops at the first one that is not exceeded.
constexpr CutBand kCutBands[] = {{12, 4},  {15, 8},  {20, 11},  {30, 16},
                                 {45, 21}, {80, 26}, {1000, 31}};

AcGePoint3d flat(const AcGePoint3d& p) { return {p.x, p.y, 0}; }

// The line's extents; a box that meets every other when it has none.
AcDbExtents boxOf(const AcDbEntity* line) {
  AcDbExtents box;
  if (line && line->getGeomExtents(box) == Acad::eOk) return box;
  // Comparisons with a value that is not a number are false, so a test for a gap between two boxes
  // finds none.
  const double unknown = std::numeric_limits<double>::quiet_NaN();
  return AcDbExtents(AcGePoint3d(unknown, unknown, 0), AcGePoint3d(unknown, unknown, 0));
}

// Where a circle around the point (in plan) meets the curve, neither extended.
AcGePoint3dArray circleCrossings(const AcDbCurve* curve, const AcGePoint3d& centre, double radius) {
  AcGePoint3dArray points;
  // A cut distance of 0 means no cut, and it ends here as an empty list that the callers test for.
  if (radius <= 0) return points;
  const AcDbCircle circle(flat(centre), AcGeVector3d::kZAxis, radius);
  M_IntersectWith(&circle, curve, AcDb::kOnBothOperands, points);
  return points;
}

// Where the straight line between the two points meets the curve first.
bool sightLineCut(const AcGePoint3d& from, const AcGePoint3d& to, const AcDbCurve* line,
                  AcGePoint3d& cut) {
  AcDbPolyline sight;
  sight.addVertexAt(0, {from.x, from.y});
  sight.addVertexAt(1, {to.x, to.y});
  AcGePoint3dArray points;
  M_IntersectWith(&sight, line, AcDb::kOnBothOperands, points);
  if (points.isEmpty()) return false;
  cut = flat(points[0]);
  return true;
}

// The first sight line of the two roads' points that meets the line.
bool cutBySightLines(const SightPoints& i, const SightPoints& j, const AcDbCurve* line,
                     AcGePoint3d& cut) {
  // Up to four sight lines join the points of one road to those of the other. A road whose circle
  // met it once has no second point, and pairs with an empty point are passed over.
  for (const auto* a : {&i.first, &i.second})
    for (const auto* b : {&j.first, &j.second})
      if (a->has_value() && b->has_value() && sightLineCut(**a, **b, line, cut)) return true;
  return false;
}

// The limit at 0 turns a tag shorter than two characters into an empty id instead of asking for a
// negative length.
CString roadOfTag(const CString& tag) { return tag.Left(std::max(0, tag.GetLength() - 2)); }

double width(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

bool M_GetSightDistance(const CString& text, double& distance) {
  const double w = width(text);
  if (w < 0 || w >= kSightCeiling) return false;
  // Width 24 reaches the floors 0, 12, 15, 18 and 20 and ends with distance 40. A text without a
  // leading number reads as 0 and gets 10.
  for (const SightBand& band : kSightBands)
    if (w >= band.floor) distance = band.distance;
  return true;
}

int M_GetSightPoints(const AcDbCurve* centre, const AcGePoint3d& crossing, double distance,
                     SightPoints& points) {
  const AcGePoint3dArray found = circleCrossings(centre, crossing, distance);
  // A curve that bends back through the circle can meet it more than twice; the points are then
  // left as they were.
  if (found.isEmpty() || found.length() > 2) return 0;
  points.first = flat(found[0]);
  if (found.length() == 2) points.second = flat(found[1]);
  return 1;
}

double M_GetCutDistance(double w) {
  if (w <= 0) return 0;
  // Width 12 gives 4 and 12.5 gives 8; above 1000 no band fits.
  for (const CutBand& band : kCutBands)
    if (w <= band.ceiling) return band.distance;
  return 0;
}

int M_GetCenterCrossings(CrossingRecords& records) {
  const AcDbObjectIdArray centres = layerLines(roadLayers().centre);
  if (centres.isEmpty()) return 0;
  struct Road {
    bool valid = false;
    CString id, width;
  };
  std::vector<Road> roads(std::size_t(centres.length()));
  std::vector<AcDbExtents> boxes;
  for (int i = 0; i < centres.length(); ++i) {
    Opened<AcDbEntity> line(centres[i], AcDb::kForRead);
    Road& road = roads[std::size_t(i)];
    road.valid = line && M_GetXdata(line.get(), L"RD-COD", road.id) &&
                 M_GetXdata(line.get(), L"RD-HXK", road.width);
    road.id = road.id.Left(19);
    // A box is stored even for a line that did not open or lacks its texts, so that one index
    // means the same line in centres, roads and boxes.
    boxes.push_back(boxOf(line.get()));
  }
  // Only lines whose boxes meet can cross.
  const std::vector<std::vector<int>> meeting = meetingBoxes(boxes, kCrossingBoxMargin);
  for (int i = 0; i < centres.length(); ++i) {
    if (!roads[std::size_t(i)].valid) continue;
    for (int j : meeting[std::size_t(i)]) {
      if (!roads[std::size_t(j)].valid) continue;
      Opened<AcDbCurve> first(centres[i], AcDb::kForRead), second(centres[j], AcDb::kForRead);
      AcGePoint3dArray points;
      if (!first || !second) continue;
      M_IntersectWith(first.get(), second.get(), AcDb::kOnBothOperands, points);
      // Two centre lines can cross more than once, and every crossing point makes a record of its
      // own.
      for (const AcGePoint3d& point : points) {
        CrossingRecord record;
        record.firstRoad = roads[std::size_t(i)].id;
        record.secondRoad = roads[std::size_t(j)].id;
        record.crossing = flat(point);
        // A road without a sight distance, or whose circle meets it in no point or more than
        // two, has no sight points.
        if (M_GetSightDistance(roads[std::size_t(i)].width, record.firstSight))
          M_GetSightPoints(first.get(), point, record.firstSight, record.firstPoints);
        if (M_GetSightDistance(roads[std::size_t(j)].width, record.secondSight))
          M_GetSightPoints(second.get(), point, record.secondSight, record.secondPoints);
        records.add(record);
      }
    }
  }
  return records.empty() ? 0 : 1;
}

double M_GetCornerAngle(const AcDbCurve* first, const AcDbCurve* second, const AcGePoint3d& x) {
  const AcGePoint3dArray a = circleCrossings(first, x, 2), b = circleCrossings(second, x, 2);
  if (a.isEmpty() || b.isEmpty()) return 0;
  const AcGePoint3d corner = flat(x), p = flat(a[0]), q = flat(b[0]);
  // The law of cosines on the triangle of the corner and one point of either line. For a right
  // angle with points 2,0 and 0,2 the sides are 2 and 2 and the square of the third is 8, so the
  // cosine is (4 + 4 - 8) / 8 = 0.
  const double c = corner.distanceTo(p), d = corner.distanceTo(q), e = p.distanceTo(q);
  if (2 * c * d == 0) return std::numbers::pi / 2;
  // Rounding can push the quotient just past 1 or -1, where acos has no value.
  return std::acos(std::clamp((c * c + d * d - e * e) / (2 * c * d), -1.0, 1.0));
}

int M_SightCutByRecords(const AcDbCurve* first, const AcDbCurve* second, const CString& firstTag,
                        const CString& secondTag, const CrossingRecords& records,
                        AcGePoint3d& firstCut, AcGePoint3d& secondCut) {
  for (std::size_t i : records.of(roadOfTag(firstTag), roadOfTag(secondTag))) {
    const CrossingRecord& record = records[i];
    // One record must cut both lines. The first cut may be written even when the second fails, so
    // the points count only with a result of 1.
    if (cutBySightLines(record.firstPoints, record.secondPoints, first, firstCut) &&
        cutBySightLines(record.firstPoints, record.secondPoints, second, secondCut))
      return 1;
  }
  return 0;
}

int M_SightCutByAngle(const AcDbCurve* first, const AcDbCurve* second, const AcGePoint3d& x,
                      double angle, double width1, double width2, AcGePoint3d& firstCut,
                      AcGePoint3d& secondCut) {
  const double smaller = std::min(width1, width2), larger = std::max(width1, width2);
  double distance = 0;
  if (angle < 30 * kDegree) {
    // Below 30 degrees the widths play no part and the distance grows as the corner sharpens:
    // about 18 at 29 degrees, about 27.5 at 20. An angle of 0, which also stands for a corner that
    // could not be measured, gives no cut.
    distance = std::tan(angle) == 0 ? 0 : 10 / std::tan(angle);
  } else if (angle < 75 * kDegree) {
    distance = M_GetCutDistance(smaller);
  } else {
    // From 75 degrees up a cut needs a narrow road meeting a much wider one: widths 20 and 45 pass
    // and give 11, while 30 and 45 do not.
    if (smaller > 30 || larger < smaller + 20) return 0;
    distance = M_GetCutDistance(smaller);
  }
  const AcGePoint3dArray a = circleCrossings(first, x, distance),
                         b = circleCrossings(second, x, distance);
  if (a.isEmpty() || b.isEmpty()) return 0;
  firstCut = a[0];
  secondCut = b[0];
  return 1;
}

int M_MakeSightCorner(const RoadTable& table, AcDbPolyline* first, AcDbPolyline* second,
                      const AcGePoint3d& x, const CrossingRecords& records) {
  const CString firstTag = sideTagOf(first), secondTag = sideTagOf(second);
  const double angle = M_GetCornerAngle(first, second, x);
  AcGePoint3d p1, p2, q1, q2;
  // Both candidates are worked out before any trimming, because they are measured on the lines as
  // they still reach the corner.
  const bool byRecord = M_SightCutByRecords(first, second, firstTag, secondTag, records, p1, p2);
  const bool byAngle = M_SightCutByAngle(first, second, x, angle, widthOfLine(table, first),
                                         widthOfLine(table, second), q1, q2);
  if (!byRecord && !byAngle) return 0;
  const AcGePoint3d corner = flat(x);
  // The angle's cut wins when it lies farther from the corner on at least one line. Record cuts at
  // 30 and 10 against angle cuts at 11 and 11 give the angle's pair, as 11 exceeds 10. Both points
  // come from the same candidate, never one from each.
  const bool angleWins =
      !byRecord || (byAngle && (corner.distanceTo(flat(p1)) < corner.distanceTo(flat(q1)) ||
                                corner.distanceTo(flat(p2)) < corner.distanceTo(flat(q2))));
  const AcGePoint3d cut1 = angleWins ? q1 : p1, cut2 = angleWins ? q2 : p2;
  M_CutKeepLonger(first, cut1);
  M_CutKeepLonger(second, cut2);
  auto* line = new AcDbPolyline(2);
  line->setDatabaseDefaults();
  line->addVertexAt(0, {cut1.x, cut1.y});
  line->addVertexAt(1, {cut2.x, cut2.y});
  line->setLayer(first->layerId());
  line->setConstantWidth(0);
  AcDbObjectId id;
  if (!M_Append(line, id)) {
    delete line;
    return 0;
  }
  // The cut line carries the tags of both lines it joins; sideTagOf reads RD-ID1, so it answers
  // with the first line's tag.
  M_AddXdata(line, L"RD-ID1", firstTag);
  M_AddXdata(line, L"RD-ID2", secondTag);
  M_AddXdata(line, L"LINEFLG", L"1");
  line->close();
  return 1;
}

}  // namespace object
