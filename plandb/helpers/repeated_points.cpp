#include "plandb/helpers/repeated_points.h"

#include <cmath>
#include <vector>

#include "plandb/helpers/point_sort.h"

namespace {

constexpr double kRepeat = 0.0001;

// Keeps the entries whose flag is false, in order.
template <class T>
void keepUnmarked(AcArray<T>& list, const std::vector<bool>& marked) {
  int kept = 0;
  for (int i = 0; i < list.length(); ++i)
    if (!marked[static_cast<size_t>(i)]) list[kept++] = list[i];
  list.setLogicalLength(kept);
}

// Marks each point that repeats the point after it; true when any was marked.
template <class Point>
bool markRepeatingNeighbours(const AcArray<Point>& points, std::vector<bool>& marked) {
  marked.assign(static_cast<size_t>(points.length()), false);
  bool any = false;
  for (int i = 1; i < points.length(); ++i)
    if (std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y) < kRepeat)
      marked[static_cast<size_t>(i - 1)] = any = true;
  return any;
}

template <class Point>
int delRepeatingNeighbours(AcArray<Point>& points) {
  std::vector<bool> marked;
  if (!markRepeatingNeighbours(points, marked)) return 0;
  keepUnmarked(points, marked);
  return 1;
}

}  // namespace

namespace plandb {

int DelMultPtsByTol(int sortFlag, double tolerance, AcGePoint3dArray& points) {
  if (sortFlag == 1) sortPoints(points);
  const int n = points.length();
  std::vector<bool> marked(static_cast<size_t>(n), false);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (std::fabs(points[j].x - points[i].x) >= tolerance) break;
      if (std::fabs(points[j].y - points[i].y) < tolerance) {
        marked[static_cast<size_t>(i)] = true;
        break;
      }
    }
  }
  keepUnmarked(points, marked);
  return 0;
}

}  // namespace plandb

int M_DelMultPts(int sortFlag, AcGePoint3dArray& points) {
  return plandb::DelMultPtsByTol(sortFlag, kRepeat, points);
}

int M_DelMultPts(int sortFlag, AcGePoint2dArray& points) {
  AcGePoint3dArray spatial;
  for (const AcGePoint2d& p : points) spatial.append(AcGePoint3d(p.x, p.y, 0));
  plandb::DelMultPtsByTol(sortFlag, kRepeat, spatial);
  points.setLogicalLength(0);
  for (const AcGePoint3d& p : spatial) points.append(AcGePoint2d(p.x, p.y));
  return 0;
}

int M_DelMultPts(AcGePoint3dArray& points) { return M_DelMultPts(1, points); }

int M_DelPlineMultPts(AcGePoint3dArray& points) { return delRepeatingNeighbours(points); }

int M_DelPlineMultPts(AcGePoint2dArray& points) { return delRepeatingNeighbours(points); }

int M_DelPlineMultPts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  if (points.length() != bulges.length()) return 0;
  std::vector<bool> marked;
  if (!markRepeatingNeighbours(points, marked)) return 0;
  keepUnmarked(points, marked);
  keepUnmarked(bulges, marked);
  return 1;
}
