/*
 * Builds the union of overlapping outlines by triangulating their points and keeping the triangles
 * whose centroid lies inside some outline. M_PolygonUnion gathers sampled vertices and pairwise
 * intersections into one point set, M_GetInterPolygonPt finds where outline edges cut triangle
 * sides, and M_PolygonTriangle triangulates the enlarged set, drops the edges that kept triangles
 * share and chains the rest into loops. Points are only ever added at the end of the set, so the
 * recorded ranges stay valid. EdgeGrid spares the crossing step from testing each triangle against
 * all outline edges.
 */
#include "plandb/helpers/polygon_union.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/delaunay.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/repeated_points.h"
#include "plandb/helpers/terrain.h"

namespace {

constexpr double kMerge = 0.2;
constexpr double kNear = 0.0001;

struct Box {
  // Starts inverted, so the first point added sets all four limits and an empty box neither
  // contains a point nor meets another box.
  double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
  void add(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  bool contains(double x, double y) const {
    return x >= minX && x <= maxX && y >= minY && y <= maxY;
  }
  bool meets(const Box& other) const {
    // The comparisons are inclusive, so boxes that merely touch still meet and a crossing on their
    // common border is not lost.
    return other.minX <= maxX && other.maxX >= minX && other.minY <= maxY && other.maxY >= minY;
  }
};

// An outline of the set: its points and their bounding box.
struct Outline {
  int start, end;
  Box box;
};

// The ranges that lie within the points, with their boxes.
std::vector<Outline> outlinesOf(const AcGePoint2dArray& points, const AcGeIntArray& ranges) {
  std::vector<Outline> outlines;
  const int n = points.length();
  for (int r = 0; r + 1 < ranges.length(); r += 2) {
    Outline outline{ranges[r], ranges[r + 1], {}};
    // The end is exclusive, so it may equal n but not pass it. Ranges dropped here never reach the
    // loops that index points without a check.
    if (outline.start < 0 || outline.start >= n || outline.end > n || outline.end <= outline.start)
      continue;
    for (int i = outline.start; i < outline.end; ++i) outline.box.add(points[i].x, points[i].y);
    outlines.push_back(outline);
  }
  return outlines;
}

// The outline edges on a grid of cells, so that a box meets only the edges listed in its cells.
// Edges are numbered in scan order: outline by outline, each from its second point on (edge e
// ends at point e).
class EdgeGrid {
 public:
  EdgeGrid(const std::vector<Outline>& outlines, const AcGePoint2dArray& points) {
    for (const Outline& outline : outlines) {
      for (int e = outline.start + 1; e < outline.end; ++e) {
        Box box;
        box.add(points[e - 1].x, points[e - 1].y);
        box.add(points[e].x, points[e].y);
        edges_.push_back({e, box});
        all_.add(box.minX, box.minY);
        all_.add(box.maxX, box.maxY);
      }
    }
    // The square root gives about as many cells as edges: 100 edges make a 10 by 10 grid.
    side_ = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(edges_.size()))));
    // The lower limit keeps column and row from dividing by zero when the edges all lie on one
    // vertical or horizontal line.
    cellWidth_ = std::max((all_.maxX - all_.minX) / side_, 1e-9);
    cellHeight_ = std::max((all_.maxY - all_.minY) / side_, 1e-9);
    cells_.resize(static_cast<size_t>(side_) * side_);
    // An edge is entered in each cell its box covers, so a query over several cells can come upon
    // the same edge repeatedly.
    for (int id = 0; id < static_cast<int>(edges_.size()); ++id)
      forCells(edges_[id].box, [&](std::vector<int>& cell) { cell.push_back(id); });
    seen_.assign(edges_.size(), 0);
  }

  // Calls visit(e) with the end point of every edge whose box meets the box, once each, in scan
  // order.
  template <class Visit>
  void forEdgesNear(const Box& box, Visit visit) {
    if (edges_.empty() || !all_.meets(box)) return;
    // A new pass number outdates all earlier marks without clearing seen_. It is raised before
    // use, so the initial 0 never counts as seen. The visitor must not query the same grid again,
    // because near_ is still being walked.
    ++pass_;
    near_.clear();
    forCells(box, [&](std::vector<int>& cell) {
      for (int id : cell) {
        if (seen_[id] == pass_) continue;
        seen_[id] = pass_;
        // Sharing a cell is only a coarse match; the boxes themselves decide.
        if (edges_[id].box.meets(box)) near_.push_back(id);
      }
    });
    // Cells yield ids in grid order; ids were given in scan order, so sorting restores it.
    std::sort(near_.begin(), near_.end());
    for (int id : near_) visit(edges_[id].e);
  }

 private:
  struct EdgeBox {
    int e;
    Box box;
  };
  int column(double x) const {
    // A coordinate on the far border would fall one cell outside: with 10 columns of width 1, x =
    // minX + 10 gives 10 and is held to 9. Query boxes that overhang the grid are held to its
    // border cells in the same way.
    return std::clamp(static_cast<int>((x - all_.minX) / cellWidth_), 0, side_ - 1);
  }
  int row(double y) const {
    return std::clamp(static_cast<int>((y - all_.minY) / cellHeight_), 0, side_ - 1);
  }
  template <class Each>
  void forCells(const Box& box, Each each) {
    for (int r = row(box.minY); r <= row(box.maxY); ++r)
      for (int c = column(box.minX); c <= column(box.maxX); ++c)
        each(cells_[static_cast<size_t>(r) * side_ + c]);
  }

  std::vector<EdgeBox> edges_;
  Box all_;
  int side_ = 1;
  double cellWidth_ = 1, cellHeight_ = 1;
  std::vector<std::vector<int>> cells_;
  std::vector<unsigned> seen_;
  unsigned pass_ = 0;
  std::vector<int> near_;
};

bool strictlyInsideSome(const std::vector<Outline>& outlines, const AcGePoint2dArray& points,
                        const AcGePoint2d& p) {
  for (const Outline& outline : outlines) {
    // The box test is cheap and saves copying the outline's points for the full polygon test.
    if (!outline.box.contains(p.x, p.y)) continue;
    AcGePoint2dArray polygon;
    for (int i = outline.start; i < outline.end; ++i) polygon.append(points[i]);
    // Only 1 counts, so a point on the outline, which gives 0, is not inside.
    if (M_PtInPolygon(p, polygon) == 1) return true;
  }
  return false;
}

struct Edge {
  int a, b;
};

// The edges listed once: the boundary of the kept triangles, in listing order.
std::vector<Edge> boundaryOf(const std::vector<Edge>& listed) {
  std::unordered_map<long long, int> count;
  auto key = [](const Edge& e) {
    // The smaller index goes in the high half and the larger in the low half, so an edge has the
    // same key whichever way round it was listed.
    return (static_cast<long long>(std::min(e.a, e.b)) << 32) |
           static_cast<unsigned>(std::max(e.a, e.b));
  };
  for (const Edge& e : listed) ++count[key(e)];
  std::vector<Edge> boundary;
  for (const Edge& e : listed)
    if (count[key(e)] % 2 == 1) boundary.push_back(e);
  return boundary;
}

// Chains the edges in place: each edge is followed by the first later edge that starts where it
// ends, turned round when it ends there.
void chain(std::vector<Edge>& edges) {
  // Positions of the edges at each point; positions change as edges move.
  std::unordered_map<int, std::vector<int>> at;
  for (int p = 0; p < static_cast<int>(edges.size()); ++p) {
    at[edges[p].a].push_back(p);
    // An edge whose ends are the same point is entered once, so its position does not appear twice
    // in one list.
    if (edges[p].b != edges[p].a) at[edges[p].b].push_back(p);
  }
  // Replaces a position in the lists of both end points of e. When two swapped edges share a
  // point, its list holds both positions, and the detour through -2 keeps them distinct: swapping
  // 3 and 7 takes {3,7} through {3,-2} and {7,-2} to {7,3}.
  auto move = [&](const Edge& e, int from, int to) {
    for (int end : {e.a, e.b})
      for (int& p : at[end])
        if (p == from) {
          p = to;
          break;
        }
  };
  for (int c = 0; c + 1 < static_cast<int>(edges.size()); ++c) {
    const int point = edges[c].b;
    int found = -1;
    // The lists are unordered after moves, so the smallest position beyond c is searched for;
    // positions up to c are already chained.
    for (int p : at[point])
      if (p > c && (found < 0 || p < found)) found = p;
    // No later edge touches this point, so the chain ends here and the edge already at c + 1
    // begins the next one.
    if (found < 0) continue;
    const Edge there = edges[c + 1], hit = edges[found];
    if (found == c + 1) {
      // The edge is already in place and at most needs turning. Turning keeps its two end points,
      // so the position lists stay right.
      if (hit.a != point) edges[c + 1] = {hit.b, hit.a};
      continue;
    }
    if (hit.a == point) {
      edges[c + 1] = hit;
      edges[found] = there;
    } else {
      edges[c + 1] = {hit.b, hit.a};
      // The displaced edge is turned as well, which affects only the direction in which it is
      // later followed.
      edges[found] = {there.b, there.a};
    }
    // Both edges changed places: mark them as moving through a free slot.
    move(hit, found, -2);
    move(there, c + 1, found);
    move(hit, -2, c + 1);
  }
}

}  // namespace

int M_PolygonTriangle(AcGePoint2dArray points, AcGeIntArray ranges, AcGePoint2dArray& outPoints,
                      AcGeIntArray& outRanges) {
  AcGePoint3dArray cleaned;
  for (const AcGePoint2d& p : points) cleaned.append(AcGePoint3d(p.x, p.y, 0));
  // Merging changes only the copy. The ranges index the original points, so the outlines below are
  // built from those, while the face indices refer to cleaned.
  plandb::DelMultPtsByTol(1, kMerge, cleaned);
  if (cleaned.length() <= 2) return 0;
  AcGeIntArray faces;
  M_DelaunayTriangles(cleaned, faces);
  const std::vector<Outline> outlines = outlinesOf(points, ranges);
  std::vector<Edge> listed;
  // Each triangle takes four entries, and its three corner indices follow the leading one.
  for (int t = 0; t + 3 < faces.length(); t += 4) {
    const int i = faces[t + 1], j = faces[t + 2], k = faces[t + 3];
    const AcGePoint2d centroid((cleaned[i].x + cleaned[j].x + cleaned[k].x) / 3,
                               (cleaned[i].y + cleaned[j].y + cleaned[k].y) / 3);
    // The centroid speaks for the whole triangle, which fits triangles lying entirely inside or
    // outside the outlines. The crossing points that M_PolygonUnion adds beforehand serve that
    // condition.
    if (!strictlyInsideSome(outlines, points, centroid)) continue;
    listed.push_back({i, j});
    listed.push_back({i, k});
    listed.push_back({j, k});
  }
  std::vector<Edge> edges = boundaryOf(listed);
  chain(edges);
  int traced = 0;
  int start = -1, current = -1;
  AcGePoint2dArray loop;
  for (const Edge& e : edges) {
    if (start < 0) {
      start = current = e.a;
      loop.append(cleaned[e.a].convert2d());
    }
    // An edge that returns to the start closes the loop, and the start is not repeated: edges 0-1,
    // 1-2, 2-3, 3-0 give the points 0, 1, 2, 3.
    if (e.b == start || e.a != current) {
      // The range is measured from the present length, so it is right even when the caller's
      // arrays already hold earlier outlines.
      const int before = outPoints.length();
      outPoints.append(loop);
      outRanges.append(before);
      outRanges.append(outPoints.length());
      loop.setLogicalLength(0);
      start = -1;
      ++traced;
      continue;
    }
    current = e.b;
    loop.append(cleaned[e.b].convert2d());
  }
  return traced > 0 ? 1 : 0;
}

int M_GetInterPolygonPt(AcGePoint2dArray points, AcGeIntArray ranges, AcGePoint3dArray& crossings) {
  AcGePoint3dArray cleaned;
  for (const AcGePoint2d& p : points) cleaned.append(AcGePoint3d(p.x, p.y, 0));
  AcGeIntArray faces;
  if (!M_GetTrianglePts(cleaned, faces)) return 0;
  // The grid is built on the original points because the ranges refer to them, while triangle
  // corners are looked up in cleaned.
  EdgeGrid grid(outlinesOf(points, ranges), points);
  int found = 0;
  for (int t = 0; t + 3 < faces.length(); t += 4) {
    const AcGePoint3d &a = cleaned[faces[t + 1]], &b = cleaned[faces[t + 2]],
                      &c = cleaned[faces[t + 3]];
    Box triangle;
    for (const AcGePoint3d* p : {&a, &b, &c}) triangle.add(p->x, p->y);
    const std::pair<const AcGePoint3d*, const AcGePoint3d*> sides[] = {
        {&a, &b}, {&a, &c}, {&b, &c}};
    grid.forEdgesNear(triangle, [&](int e) {
      const AcGePoint3d from(points[e - 1].x, points[e - 1].y, 0), to(points[e].x, points[e].y, 0);
      for (const auto& [s, t2] : sides) {
        AcGePoint3d crossing;
        // The flag 1 limits the crossing to both segments, so extensions of an edge or a side
        // yield nothing.
        if (!M_Inters(from, to, *s, *t2, 1, crossing)) continue;
        // A crossing at an end of the side is a point the triangulation already has. A side shared
        // by two triangles is tested from both and can append its crossing twice;
        // M_PolygonTriangle merges such repeats.
        if (crossing.convert2d().distanceTo(s->convert2d()) > kNear &&
            crossing.convert2d().distanceTo(t2->convert2d()) > kNear) {
          crossings.append(crossing);
          found = 1;
        }
      }
    });
  }
  return found;
}

int M_PolygonUnion(AcDbObjectIdArray ids, AcGePoint2dArray& points, AcGeIntArray& ranges) {
  std::vector<Opened<AcDbPolyline>> opened;
  AcArray<const AcDbPolyline*> polylines;
  for (AcDbObjectId id : ids) {
    Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
    if (!polyline) continue;
    polylines.append(polyline.get());
    // The handles are kept until the call below returns, since the polylines array holds only
    // plain pointers to the opened objects. Ids that do not open as a polyline are passed over.
    opened.push_back(std::move(polyline));
  }
  return M_PolygonUnion(polylines, points, ranges);
}

int M_PolygonUnion(const AcArray<const AcDbPolyline*>& polylines, AcGePoint2dArray& points,
                   AcGeIntArray& ranges) {
  // Boxes once: only outlines whose boxes meet can cross.
  std::vector<AcDbExtents> boxes(polylines.length());
  std::vector<bool> bounded(polylines.length());
  for (int i = 0; i < polylines.length(); ++i)
    bounded[i] = polylines[i]->getGeomExtents(boxes[i]) == Acad::eOk;
  const auto apart = [&](int i, int j) {
    // An outline without extents cannot be ruled out, so its pairs are always intersected.
    if (!bounded[i] || !bounded[j]) return false;
    const AcDbExtents& a = boxes[i];
    const AcDbExtents& b = boxes[j];
    return b.minPoint().x > a.maxPoint().x || b.maxPoint().x < a.minPoint().x ||
           b.minPoint().y > a.maxPoint().y || b.maxPoint().y < a.minPoint().y;
  };
  AcGePoint2dArray set;
  AcGeIntArray setRanges;
  for (int i = 0; i < polylines.length(); ++i) {
    AcGePoint2dArray vertices;
    if (M_GetArcPlineVertex(polylines[i], 1, vertices)) {
      // The two range entries enclose the vertices alone, and the intersections that follow fall
      // between ranges. With 5 vertices and 2 intersections, the first outline is 0 to 5 and the
      // next starts at 7.
      setRanges.append(set.length());
      set.append(vertices);
      setRanges.append(set.length());
    }
    // Starting at i + 1 meets each pair once and never an outline with itself.
    for (int j = i + 1; j < polylines.length(); ++j) {
      if (apart(i, j)) continue;
      AcGePoint3dArray meet;
      polylines[i]->intersectWith(polylines[j], AcDb::kOnBothOperands, meet);
      for (const AcGePoint3d& p : meet) set.append(p.convert2d());
    }
  }
  AcGePoint3dArray crossings;
  // The return value is not needed: without crossings the set simply stays as it is. The crossings
  // are collected separately and join the set for the second triangulation.
  M_GetInterPolygonPt(set, setRanges, crossings);
  for (const AcGePoint3d& p : crossings) set.append(p.convert2d());
  return M_PolygonTriangle(set, setRanges, points, ranges);
}
