/*
 * Draws polylines along the curbs beside junction arcs, for the whole drawing or for one picked
 * arc, and marks curb arcs that have no such line over them. The automatic and manual paths turn
 * curbs into working CurbLine copies, join them end to end and hand the stretches to
 * DrawStretchEnds, which decides how much to cover and lets DrawLineAlong cut and draw it. The
 * check compares the middles of arcs on two layers and does not use style_, which supplies the
 * distances, arc mode, layer and widths for drawing.
 */
#include "rgix/lines/no_opening/no_opening_lines.h"

#include <cmath>
#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"
#include "rgix/lines/roads/distance_dim.h"
#include "rgix/lines/roads/road_classes.h"

namespace rgix {
namespace {

constexpr double kEndTolerance = 0.001;
constexpr double kSameMiddle = 0.0001;
constexpr double kMarkArm = 100;

// Whole-drawing selection of the entity types on the layer of the key.
AcDbObjectIdArray selectOnLayer(const wchar_t* key, const wchar_t* types) {
  // The layer filter is a wildcard pattern, so the name is escaped; unescaped, a layer name
  // holding * or # could select other layers as well.
  const std::wstring layer = pxaEscapeWildcards(M_GetLayerText(key, 0).GetString());
  ResbufChain filter(acutBuildList(RTDXF0, types, 8, layer.c_str(), 0));
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return {};
  return pxaSelectionSetIds(selection.name());
}

// Curb pieces that carry both road ids: the junction arcs among them.
AcDbObjectIdArray CollectCurbLines() {
  AcDbObjectIdArray ids;
  for (AcDbObjectId id : selectOnLayer(L"DL-BX", L"LWPOLYLINE,ARC")) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    CString value;
    if (entity && M_GetXdata(entity.get(), L"RD-ID1", value) &&
        M_GetXdata(entity.get(), L"RD-ID2", value))
      ids.append(id);
  }
  return ids;
}

AcDbObjectIdArray CollectNoOpeningLines() { return selectOnLayer(L"HX-FBL", L"LWPOLYLINE"); }

// The middle of a two-vertex arc polyline or an arc entity.
bool CurbArcMidPoint(const AcDbEntity* entity, AcGePoint2d& middle) {
  CurbLine line;
  AcGeCircArc2d arc;
  // Only a single arc segment has a middle here: a stretch drawn through many points has more than
  // two vertices and does not count as covering an arc.
  if (!CurbLineOf(entity, line) || line.count() != 2 || !line.arcAt(0, arc)) return false;
  return ArcMiddleTowardsTangents(arc, middle);
}

bool HasPointWithin(const AcGePoint2d& point, const AcGePoint2dArray& points) {
  for (const AcGePoint2d& p : points)
    if (p.distanceTo(point) < kSameMiddle) return true;
  return false;
}

// An X of arms 100 about the point, colour 1 on layer "0".
void DrawCheckMark(const AcGePoint2d& p) {
  auto mark = std::make_unique<AcDbPolyline>();
  mark->setDatabaseDefaults();
  const AcGeVector2d d1(kMarkArm * M_SQRT1_2, kMarkArm * M_SQRT1_2),
      d2(-kMarkArm * M_SQRT1_2, kMarkArm * M_SQRT1_2);
  // One polyline draws both strokes by returning to the centre between them. Each arm spans 100 *
  // 0.7071 = 70.71 in x and in y, which makes a stroke 200 long.
  const AcGePoint2d corners[] = {p + d1, p - d1, p, p + d2, p - d2};
  for (unsigned i = 0; i < 5; ++i) mark->addVertexAt(i, corners[i]);
  mark->setColorIndex(1);
  mark->setLayer(L"0");
  if (M_Append(mark.get())) mark.release()->close();
}

// The junction arc the user picks: its ends, tangent point and length, bulge and whether it
// is a no-opening line already.
struct PickedArc {
  AcDbObjectId id;
  AcGePoint2d start, end, tangentPoint;
  double tangent = 0;
  double bulge = 0;
  bool drawn = false;
};

bool PickJunctionArc(const CString& layer, PickedArc& picked) {
  AcDbObjectIdArray ids;
  if (pickEntities(L"\n选择弯道圆弧:", true, acutBuildList(RTDXF0, L"LWPOLYLINE,ARC", 0), ids) !=
          RTNORM ||
      ids.length() != 1)
    return false;
  Opened<AcDbEntity> entity(ids[0], AcDb::kForRead);
  CurbLine line;
  AcGeCircArc2d arc;
  // Only the first segment counts, and an arc without a tangent point, such as a half circle, is
  // refused because GenerateManual takes its reference from that point.
  if (!entity || !CurbLineOf(entity.get(), line) || !line.arcAt(0, arc) ||
      !ArcTangentPoint(arc, picked.tangentPoint))
    return false;
  picked.id = ids[0];
  picked.start = line.vertices[0].point;
  picked.end = line.vertices[1].point;
  picked.tangent = picked.tangentPoint.distanceTo(picked.start);
  picked.bulge = line.vertices[0].bulge;
  picked.drawn = layer.CompareNoCase(entity->layerName().c_str()) == 0;
  return true;
}

// The curbs as working polylines, joined where they meet.
std::vector<CurbLine> CurbsToPlines(const AcDbObjectIdArray& ids) {
  std::vector<CurbLine> lines;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    CurbLine line;
    if (entity && CurbLineOf(entity.get(), line)) lines.push_back(std::move(line));
  }
  JoinCurbLines(lines);
  return lines;
}

}  // namespace

int GetRoadClasses(const AcDbEntity* entity, const CStringArray& codes, const AcGeIntArray& classes,
                   int& class1, int& class2) {
  class1 = class2 = 0;
  if (codes.GetSize() != classes.length()) return 0;
  auto classOf = [&](const wchar_t* application) {
    CString id;
    if (!M_GetXdata(entity, application, id) || id.GetLength() <= 2) return 0;
    const CString code = id.Left(id.GetLength() - 2);
    for (int i = 0; i < codes.GetSize(); ++i)
      if (codes[i].CompareNoCase(code) == 0) return classes[i];
    return 0;
  };
  class1 = classOf(L"RD-ID1");
  class2 = classOf(L"RD-ID2");
  return class1 || class2 ? 1 : 0;
}

double NoOpeningLines::LookupDistance(double rowClass, double columnClass) const {
  if (style_.distances.length() != 16) return 0;
  const int row = static_cast<int>(rowClass), column = static_cast<int>(columnClass);
  if (row < 2 || row > 5 || column < 2 || column > 5) return 0;
  // Classes 2 to 5 map to rows and columns 0 to 3. Row class 2 with column class 4 gives index 2
  // and the swapped pair gives index 8, so the order of the arguments matters.
  return style_.distances[(row - 2) * 4 + (column - 2)];
}

bool NoOpeningLines::drawPolyline(const AcGePoint2dArray& points, double firstBulge) const {
  auto line = std::make_unique<AcDbPolyline>();
  line->setDatabaseDefaults();
  for (int i = 0; i < points.length(); ++i)
    line->addVertexAt(i, points[i], i == 0 ? firstBulge : 0);
  line->setConstantWidth(style_.lineWidth);
  line->setLayer(style_.layer.GetString());
  if (!M_Append(line.get())) return false;
  line.release()->close();
  return true;
}

// Draws the first `length` units of the path and cuts the last segment to fit. With points at 0, 6
// and 16 on a line and a length of 10, it keeps 0 and 6, then goes 4/10 of the next step to end at
// 10. A shorter path is drawn whole. `extra` only adds to the number in the dimension.
void NoOpeningLines::DrawLineAlong(const AcGePoint2dArray& points, double length, double extra,
                                   const AcGePoint2d& reference, bool dimension) const {
  if (length <= 0 || points.length() < 2) return;
  AcGePoint2dArray kept;
  kept.append(points[0]);
  double walked = 0;
  for (int i = 1; i < points.length(); ++i) {
    const double step = points[i - 1].distanceTo(points[i]);
    if (step < kEndTolerance) continue;  // the joints of joined curbs repeat a vertex
    if (walked + step < length) {
      kept.append(points[i]);
      walked += step;
      continue;
    }
    kept.append(points[i - 1] + (points[i] - points[i - 1]) * ((length - walked) / step));
    break;
  }
  if (kept.length() < 2 || !drawPolyline(kept, 0)) return;
  if (dimension)
    M_DrawDistanceDim(style_.layer, style_.textHeight, AcGePoint3d(reference.x, reference.y, 0),
                      AcGePoint3d(kept.last().x, kept.last().y, 0), length + extra);
}

void NoOpeningLines::DrawArcSegment(const CurbLine& line, int i) const {
  if (i < 0 || i + 1 >= line.count()) return;
  AcGePoint2dArray ends;
  ends.append(line.vertices[i].point);
  ends.append(line.vertices[i + 1].point);
  drawPolyline(ends, line.vertices[i].bulge);
}

// Covers the stretch from vertex a to vertex d from both ends, or as one line without dimensions
// when the two parts would meet. With distances 100 and 70 and tangents of 20, a stretch of 150
// needs 130 in arc mode 0 and gets lines of 80 and 50; in mode 1 it needs 170 and is covered
// whole.
void NoOpeningLines::DrawStretchEnds(const CurbLine& line, int a, const StretchEnd& start, int d,
                                     const StretchEnd& end) const {
  AcGePoint2dArray points;
  SampleStretch(line, a, d, points);
  if (points.length() < 2) return;
  const double g = PointsLength(points);
  const bool toArcEnds = style_.arcMode == 1;
  const double needed = toArcEnds ? start.distance + end.distance
                                  : start.distance + end.distance - start.tangent - end.tangent;
  if (!(g > needed)) {
    DrawLineAlong(points, g, 0, start.reference, false);
    return;
  }
  AcGePoint2dArray reversed;
  for (int i = points.length() - 1; i >= 0; --i) reversed.append(points[i]);
  if (toArcEnds) {
    DrawLineAlong(points, start.distance, start.tangent, points.first(), true);
    DrawLineAlong(reversed, end.distance, end.tangent, reversed.first(), true);
  } else {
    // The drawn line starts at the arc's end, a tangent length past the reference point: distance
    // 70 and tangent 20 draw 50 and dimension 70.
    DrawLineAlong(points, start.distance - start.tangent, start.tangent, start.reference, true);
    DrawLineAlong(reversed, end.distance - end.tangent, end.tangent, end.reference, true);
  }
}

void NoOpeningLines::GenerateForPline(const CurbLine& line) {
  struct Junction {
    int vertex;
    double before, after;
    StretchEnd arriving, leaving;  // the ends of the stretches before and after the arc
  };
  std::vector<Junction> junctions;
  const int n = line.count();
  for (int i = 0; i + 1 < n; ++i) {
    const CurbVertex& v = line.vertices[i];
    AcGeCircArc2d arc;
    // The widths hold road classes here, so a junction arc is one whose curb had both classes
    // found; a bend with only one known class is passed over and remains part of a stretch.
    if (!(v.startWidth > 0 && v.endWidth > 0) || !line.arcAt(i, arc)) continue;
    AcGePoint2d p;
    double t = 0;
    const bool hasTangentPoint = ArcTangentPoint(arc, p);
    if (hasTangentPoint) {
      // Half the sweep gives the tangent length r * tan(h): a quarter circle of radius 20 has h =
      // 45 degrees and t = 20. A zero cosine is kept out of the division.
      const double h = (arc.endAng() - arc.startAng()) / 2;
      t = std::cos(h) != 0 ? std::fabs(arc.radius() * std::sin(h) / std::cos(h)) : 0;
    }
    // Joining keeps both vertices at a joint, so i - 1 is the last vertex of the curb before the
    // arc and i + 2 the first of the curb after it. Vertex i + 1 still carries the arc's own
    // classes.
    const int previous = i == 0 ? n - 1 : i - 1;
    const int next = i + 2 > n - 1 ? 0 : i + 2;
    const double previousClass = line.vertices[previous].startWidth;
    const double nextClass = line.vertices[next].startWidth;
    // The road being measured along goes first: with class 2 before the arc and class 4 after it,
    // the default table gives 100 before and 70 after.
    Junction j{i, LookupDistance(previousClass, nextClass),
               LookupDistance(nextClass, previousClass), {}, {}};
    // A half circle has no tangent point: its stretches are measured from its own ends.
    j.arriving = {j.before, t, hasTangentPoint ? p : line.vertices[i].point};
    j.leaving = {j.after, t, hasTangentPoint ? p : line.vertices[i + 1].point};
    junctions.push_back(j);
    DrawArcSegment(line, i);
  }
  if (junctions.empty()) return;
  const int m = static_cast<int>(junctions.size());
  if (IsPlineClosed(line)) {
    // On a closed line m arcs bound m stretches. The last one runs past the final vertex to the
    // first arc, and a single arc is both ends of its one stretch.
    for (int j = 0; j < m; ++j) {
      const Junction& here = junctions[j];
      const Junction& following = junctions[(j + 1) % m];
      DrawStretchEnds(line, here.vertex + 1, here.leaving, following.vertex, following.arriving);
    }
    return;
  }
  // The open ends have distance 0 and ask for no line of their own, but they are still covered
  // when the stretch is too short for the junction's distance.
  DrawStretchEnds(line, 0, {0, 0, line.vertices[0].point}, junctions[0].vertex,
                  junctions[0].arriving);
  for (int k = 1; k < m; ++k)
    DrawStretchEnds(line, junctions[k - 1].vertex + 1, junctions[k - 1].leaving,
                    junctions[k].vertex, junctions[k].arriving);
  DrawStretchEnds(line, junctions[m - 1].vertex + 1, junctions[m - 1].leaving, n - 1,
                  {0, 0, line.vertices[n - 1].point});
}

void NoOpeningLines::GenerateAuto() {
  const AcDbObjectIdArray curbs = selectOnLayer(L"DL-BX", L"LWPOLYLINE,LINE,ARC");
  if (curbs.isEmpty()) return;
  CStringArray codes;
  AcGeIntArray classes;
  if (!M_GetRoadClassTable(codes, classes)) return;
  std::vector<CurbLine> lines;
  for (AcDbObjectId id : curbs) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    CurbLine line;
    if (!entity || !CurbLineOf(entity.get(), line)) continue;
    int class1 = 0, class2 = 0;
    GetRoadClasses(entity.get(), codes, classes, class1, class2);
    for (CurbVertex& v : line.vertices) {
      // The classes ride in the vertex widths of the working copy because joining merges the
      // entities, so they must be set before JoinCurbLines. The drawn lines take their width from
      // style_.
      v.startWidth = class1;
      v.endWidth = class2;
    }
    lines.push_back(std::move(line));
  }
  JoinCurbLines(lines);
  for (const CurbLine& line : lines) GenerateForPline(line);
}

void NoOpeningLines::GenerateManual(double& lastDistance) {
  PickedArc arc;
  if (!PickJunctionArc(style_.layer, arc)) return;
  AcDbObjectIdArray curbs;
  if (pickEntities(L"\n选择与其相连的道路侧石线:", false,
                   acutBuildList(RTDXF0, L"LWPOLYLINE,ARC,LINE", 0), curbs) != RTNORM)
    return;
  // The arc must not stay among the curbs: it would join its two sides into one line, and their
  // ends would no longer be found at the arc.
  curbs.remove(arc.id);
  if (curbs.isEmpty()) return;
  double distance = lastDistance;
  if (!M_GetReal(kSetbackDistance, lastDistance, distance, 0)) return;
  // Stored only after an accepted input, so a cancelled prompt keeps the earlier distance.
  lastDistance = distance;
  const StretchEnd atArc{distance, arc.tangent, arc.tangentPoint};
  const StretchEnd open{0, 0, arc.tangentPoint};
  for (const CurbLine& line : CurbsToPlines(curbs)) {
    const int n = line.count();
    if (n < 2) continue;
    auto touches = [&](const AcGePoint2d& p) {
      return p.distanceTo(arc.start) < kEndTolerance || p.distanceTo(arc.end) < kEndTolerance;
    };
    // A curb is measured from whichever end touches the arc, the front being tried first; one that
    // touches neither gets no line.
    if (touches(line.vertices.front().point))
      DrawStretchEnds(line, 0, atArc, n - 1, open);
    else if (touches(line.vertices.back().point))
      DrawStretchEnds(line, 0, open, n - 1, atArc);
  }
  if (!arc.drawn) {
    AcGePoint2dArray ends;
    ends.append(arc.start);
    ends.append(arc.end);
    drawPolyline(ends, arc.bulge);
  }
}

int NoOpeningLines::CheckNoOpeningLines() {
  AcGePoint2dArray covered;
  for (AcDbObjectId id : CollectNoOpeningLines()) {
    Opened<AcDbEntity> line(id, AcDb::kForRead);
    AcGePoint2d middle;
    if (line && CurbArcMidPoint(line.get(), middle)) covered.append(middle);
  }
  int missing = 0;
  for (AcDbObjectId id : CollectCurbLines()) {
    AcGePoint2d middle;
    {
      Opened<AcDbCurve> curb(id, AcDb::kForRead);
      if (!curb) continue;
      // A curb without a middle is not compared with the covered ones, so it is counted and marked
      // on every run.
      const bool hasMiddle = CurbArcMidPoint(curb.get(), middle);
      if (hasMiddle && HasPointWithin(middle, covered)) continue;
      // Without a middle the mark goes to the curb's own start.
      if (!hasMiddle) {
        AcGePoint3d start;
        curb->getStartPoint(start);
        middle = start.convert2d();
      }
    }
    ++missing;
    DrawCheckMark(middle);
  }
  acutPrintf(L"\n发现有%d个没有处理!", missing);
  return missing;
}

}  // namespace rgix
