/*
 * Labels the points of a picked rectangle with their sunlight hours. The rectangle becomes a list
 * of points at the panel's sill height, which are analysed together in one run over the moments,
 * and then each tally becomes one text on the result layer. Points, samples and tallies share one
 * index, so their order must stay the same throughout.
 */
#include "pxa/sunlight/grid/grid_sunlight.h"

#include <algorithm>
#include <cmath>

#include "host/ed/prompts.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"
#include "pxa/sunlight/hours/sun_hours.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {

std::vector<AcGePoint3d> GridPoints(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                                    double spacing, double height) {
  const double x0 = std::min(corner1.x, corner2.x), y0 = std::min(corner1.y, corner2.y);
  // Only whole spacings count: 10 by 6 at spacing 2 gives 5 columns and 3 rows, and a side shorter
  // than the spacing gives none.
  const int nx = int(std::floor(std::fabs(corner2.x - corner1.x) / spacing));
  const int ny = int(std::floor(std::fabs(corner2.y - corner1.y) / spacing));
  std::vector<AcGePoint3d> points;
  points.reserve(size_t(std::max(0, nx)) * std::max(0, ny));
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) points.push_back({x0 + i * spacing, y0 + j * spacing, height});
  return points;
}

void GridSunlight(CRizhao& panel) {
  ads_point first, second;
  if (acedGetPoint(nullptr, L"\n第一角点:", first) != RTNORM ||
      acedGetCorner(first, L"\n另一角点<退出>:", second) != RTNORM)
    return;
  double spacing = 1.0;
  if (!M_GetDist(L"输入间隔距离", 1.0, spacing, 0) || spacing <= 0) return;
  SunCasterPoints points;
  SunCasters casters;
  if (!SelectSunCasters(points, casters)) return;
  const CString layer = CRizhao::ResultLayer(1);
  const SunTimeGrid grid = TimeGrid(panel);
  AcGePoint3d corner1, corner2;
  M_ads_pt(first, corner1);
  M_ads_pt(second, corner2);
  const std::vector<AcGePoint3d> at = GridPoints(corner1, corner2, spacing, panel.m_sill);
  if (at.empty()) return;
  std::vector<SunSample> samples;
  samples.reserve(at.size());
  for (const AcGePoint3d& p : at) samples.push_back({p.x, p.y, 0});
  // Each tally starts as if every interval were sunlit; the run takes one off for each shaded
  // moment.
  std::vector<SunTally> tallies(at.size(), {double(grid.n), 0, 0});
  std::vector<double> run;
  RunSunSamples(panel, grid.n, grid.step, panel.m_sill, points, casters, 1, samples, tallies, run);
  for (size_t i = 0; i < at.size(); ++i)
    WriteSunLabel(layer, at[i], SunHoursLabel(panel, tallies[i], grid.step, spacing));
}

}  // namespace pxa
