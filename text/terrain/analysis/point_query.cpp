/*
 * Finds height, slope and aspect of the terrain at a point and words them as one line.
 * M_CalHgtByPt supplies the height and the triangle. Slope and aspect are worked out only when
 * that triangle has its three corners.
 */
#include "text/terrain/analysis/point_query.h"

#include <numbers>

#include "plandb/helpers/terrain.h"
#include "text/terrain/analysis/triangle_slope.h"

namespace text {

bool QueryTerrainAt(const AcGePoint3dArray& triangles, const AcGePoint3d& point,
                    PointQuery& query) {
  // Clears what an earlier call left, so a reused query cannot show an old slope or aspect.
  query = PointQuery{};
  if (!M_CalHgtByPt(triangles, point, query.height, query.triangle)) return false;
  if (query.triangle.length() == 3)
    CalTrianglePodu(query.triangle[0], query.triangle[1], query.triangle[2], query.slope,
                    query.aspect);
  return true;
}

CString PointQueryLine(const AcGePoint3d& point, const PointQuery& query) {
  CString line;
  // The aspect is the direction the ground falls, counter-clockwise from east.
  line.Format(L"\n位置:(%.2f,%.2f) 标高为:%.3f 坡度:%.2f%% 坡向:%.2f°(自东逆时针)", point.x, point.y,
              query.height, query.slope, query.aspect * 180 / std::numbers::pi);
  return line;
}

}  // namespace text
