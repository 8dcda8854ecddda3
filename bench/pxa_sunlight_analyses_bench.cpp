// The sunlight analyses over a site of 200 × 200 m with 50 buildings of 20 to 40 outline points,
// 9:00 to 15:00 at steps of 20 minutes: the grid's time loop over 40,000 samples at 1 m with the
// threads (aim < 2 s) and on one thread (reported beside it), the lines of equal sunlight (aim
// < 5 s; also over 200 buildings, for the growth with the site) and the shadow outlines of the 19
// moments (aim < 1 s).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "host/db/polyline.h"
#include "pxa/sunlight/grid/equal_sun_lines.h"
#include "pxa/sunlight/grid/grid_sunlight.h"
#include "pxa/sunlight/hours/sun_hours.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"
#include "pxa/sunlight/shadows/shadow_outlines.h"
#include "working_drawing.h"

namespace {

// Rows of ten buildings, each an oval of 20 to 40 points, 15 to 60 m high: five rows for 50.
void buildSite(int buildings, pxa::SunCasterPoints& points, pxa::SunCasters& casters) {
  for (int b = 0; b < buildings; ++b) {
    const double cx = 10 + 20 * (b % 10), cy = 20 + 40 * (b / 10);
    const int count = 20 + (b * 7) % 21;
    AcDbPolyline outline;
    for (int v = 0; v < count; ++v) {
      const double a = 2 * std::numbers::pi * v / count;
      outline.addVertexAt(v, {cx + 7 * std::cos(a), cy + 9 * std::sin(a)});
    }
    outline.setClosed(true);
    outline.setThickness(15 + (b * 13) % 46);
    pxa::AddSunCaster(&outline, points, casters);
  }
}

// The panel's settings for a winter day, without its window.
struct Site {
  pxa::CRizhao panel;
  pxa::SunCasterPoints points;
  pxa::SunCasters casters;
  explicit Site(int buildings = 50) {
    panel.m_date = SYSTEMTIME{2020, 12, 1, 21};
    panel.m_sill = 0.8;
    buildSite(buildings, points, casters);
  }
};

void gridLoop(benchmark::State& state, pxa::SunThreads threads) {
  Site site;
  const pxa::SunTimeGrid grid = pxa::TimeGrid(site.panel);
  const std::vector<AcGePoint3d> at = pxa::GridPoints({0, 0, 0}, {200, 200, 0}, 1, 0.8);
  for (auto _ : state) {
    std::vector<pxa::SunSample> samples;
    samples.reserve(at.size());
    for (const AcGePoint3d& p : at) samples.push_back({p.x, p.y, 0});
    std::vector<pxa::SunTally> tallies(at.size(), {double(grid.n), 0, 0});
    std::vector<double> run;
    pxa::RunSunSamples(site.panel, grid.n, grid.step, 0.8, site.points, site.casters, 0, samples,
                       tallies, run, threads);
    benchmark::DoNotOptimize(tallies.back().sunlit);
  }
  state.counters["samples"] = double(at.size());
}

void BM_GridTimeLoopThreads(benchmark::State& state) { gridLoop(state, pxa::SunThreads::kShared); }
void BM_GridTimeLoopOneThread(benchmark::State& state) {
  gridLoop(state, pxa::SunThreads::kSingle);
}

// 50 buildings over 200 × 200 m and 200 over 200 × 800 m: the growth with the site.
void BM_EqualSunLines(benchmark::State& state) {
  WorkingDrawing drawing;
  Site site(static_cast<int>(state.range(0)));
  for (auto _ : state)
    pxa::EqualSunLinesOf(site.panel, site.points, site.casters, 60, [](int, int) { return true; });
}

void BM_ShadowOutlines(benchmark::State& state) {
  WorkingDrawing drawing;
  Site site;
  for (auto _ : state) {
    AcDbObjectIdArray ids;
    pxa::ShadowOutlines(site.panel, site.points, site.casters, 1, ids);
    benchmark::DoNotOptimize(ids.length());
  }
}

BENCHMARK(BM_GridTimeLoopThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GridTimeLoopOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EqualSunLines)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShadowOutlines)->Unit(benchmark::kMillisecond);

}  // namespace
