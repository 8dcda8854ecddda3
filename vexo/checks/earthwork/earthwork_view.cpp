/*
 * Draws temporary marker squares with acedGrDraw, which paints on the screen and adds no entity to
 * the drawing, and asks before work goes on in a user coordinate system. Both markers end in the
 * same loop of four vectors, but one takes its point as it is while the other converts a world
 * point first.
 */
#include "vexo/checks/earthwork/earthwork_view.h"

#include <cmath>

#include "host/ed/grread.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"

namespace vexo {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kProbe = 1000;

// Four vectors through the corners in order and back to the first.
void drawLoop(const ads_point (&corners)[4], int colour) {
  for (int i = 0; i < 4; ++i) acedGrDraw(corners[i], corners[(i + 1) % 4], colour, 0);
}

}  // namespace

void TfZoomGrid(const AcGePoint3d& corner1, const AcGePoint3d& corner2) {
  M_ZoomWindow(corner1, corner2);
}

void TfMarkSquare(const ads_point point, double spacing, int colour) {
  const double h = spacing / 2, x = point[0], y = point[1], z = point[2];
  const ads_point corners[4] = {
      {x + h, y + h, z}, {x - h, y + h, z}, {x - h, y - h, z}, {x + h, y - h, z}};
  drawLoop(corners, colour);
}

void TfMarkCorner(const AcGePoint3d& point, double size, int colour) {
  ads_point centre;
  M_pt_ads(point, centre);
  ads_point corners[4];
  for (int i = 0; i < 4; ++i) {
    // size is the distance from centre to corner, not the side: a size of 10 gives a square with a
    // side of about 14.14.
    const double angle = (45 + 90 * i) * kPi / 180;
    corners[i][0] = centre[0] + size * std::cos(angle);
    corners[i][1] = centre[1] + size * std::sin(angle);
    corners[i][2] = centre[2];
  }
  drawLoop(corners, colour);
}

int TfCheckUcs() {
  const ads_point probe = {kProbe, kProbe, kProbe};
  AcGePoint3d world;
  M_ads_pt(probe, world);
  // A shifted origin or a turn about the Z axis moves the probe, so coordinates that come back
  // exactly equal are taken to mean the world system.
  if (world.x == kProbe && world.y == kProbe && world.z == kProbe) return 1;
  return M_GetYesNo(
      L"\n当前为用户坐标系，应转换为世界坐标系,才能正常计算，继续吗[是(Y)/否(N)]?", 0);
}

}  // namespace vexo
