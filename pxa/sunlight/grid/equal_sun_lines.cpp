/*
 * Draws the lines along which the sunlight minutes pass a threshold. Shadow outline regions are
 * broken into straight edges, the edges are cut where they cross, and a sample just off either
 * side of each piece is run through the sun calculation; a piece is drawn when the threshold
 * separates its two sides. Cutting has to come first, since one pair of samples at the middle
 * speaks for the whole piece. Lines are appended only after all cutting is done, so a user break
 * during it draws nothing.
 */
#include "pxa/sunlight/grid/equal_sun_lines.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "pxa/sunlight/hours/sun_hours.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"
#include "pxa/sunlight/shadows/shadow_outlines.h"

namespace pxa {
namespace {

// Crossings on one edge closer than this count as one; EdgeIndex also widens the edges' boxes by
// it, so that neighbours that just touch share a cell.
constexpr double kSameCut = 0.01;
// Distance of the two samples from their piece: off the line itself, yet close enough to speak for
// the areas that meet there.
constexpr double kSideOffset = 0.01;

// Edges by the cells their boxes touch, so that an edge meets only its neighbours.
class EdgeIndex {
 public:
  explicit EdgeIndex(const SunEdges& edges) : edges_(edges) {
    const size_t n = edges.starts.size();
    if (n == 0) return;
    double minX = edges.starts[0].x, minY = edges.starts[0].y, maxX = minX, maxY = minY;
    double length = 0;
    for (size_t i = 0; i < n; ++i) {
      const AcGePoint3d &a = edges.starts[i], &b = edges.ends[i];
      minX = std::min({minX, a.x, b.x}), maxX = std::max({maxX, a.x, b.x});
      minY = std::min({minY, a.y, b.y}), maxY = std::max({maxY, a.y, b.y});
      length += std::hypot(b.x - a.x, b.y - a.y);
    }
    x0_ = minX - kSameCut, y0_ = minY - kSameCut;
    const double width = maxX - minX + 2 * kSameCut, height = maxY - minY + 2 * kSameCut;
    // Cells are about one mean edge long, but at least 1/512 of either extent, which limits the
    // grid to 513 columns and rows. Edges averaging 10 over a width of 10000 get cells of about
    // 19.5. The lower bound keeps the divisor above zero.
    cell_ = std::max({length / n, width / 512, height / 512, 1e-6});
    columns_ = int(width / cell_) + 1;
    rows_ = int(height / cell_) + 1;
    cells_.resize(size_t(columns_) * rows_);
    for (size_t i = 0; i < n; ++i)
      visit(int(i), [&](std::vector<int>& cell) { cell.push_back(int(i)); });
  }
  // The other edges whose cells the edge's box touches, in edge order.
  std::vector<int> near(int edge) {
    std::vector<int> found;
    visit(edge, [&](std::vector<int>& cell) {
      found.insert(found.end(), cell.begin(), cell.end());
    });
    // Edges sharing several cells are found several times. Sorting removes the repeats and fixes
    // the order in which CutEdges meets the crossings, which decides which of two nearly equal
    // ones is kept.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }

 private:
  template <class Visit>
  void visit(int edge, Visit&& each) {
    const AcGePoint3d &a = edges_.starts[edge], &b = edges_.ends[edge];
    const int c0 = column(std::min(a.x, b.x) - kSameCut);
    const int c1 = column(std::max(a.x, b.x) + kSameCut);
    const int r0 = row(std::min(a.y, b.y) - kSameCut);
    const int r1 = row(std::max(a.y, b.y) + kSameCut);
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) each(cells_[size_t(r) * columns_ + c]);
  }
  int column(double x) const { return std::clamp(int((x - x0_) / cell_), 0, columns_ - 1); }
  int row(double y) const { return std::clamp(int((y - y0_) / cell_), 0, rows_ - 1); }

  // Held by reference: the edges must outlive the index and stay unchanged, since near() reads
  // their coordinates again.
  const SunEdges& edges_;
  double x0_ = 0, y0_ = 0, cell_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<std::vector<int>> cells_;
};

// The crossings listed on one edge, ordered by their distance from its start (ties keep the
// order listed), as pieces.
void cutOne(const AcGePoint3d& start, const AcGePoint3d& end, std::vector<AcGePoint3d> cuts,
            SunEdges& pieces) {
  // The crossings arrive in neighbour order, not along the edge. On an edge of length 10, cuts at
  // 7 and 3 are sorted to give the pieces 0–3, 3–7 and 7–10; without cuts the edge comes out
  // whole.
  std::stable_sort(cuts.begin(), cuts.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) {
    return start.distanceTo(a) < start.distanceTo(b);
  });
  AcGePoint3d from = start;
  for (const AcGePoint3d& cut : cuts) {
    pieces.starts.push_back(from);
    pieces.ends.push_back(cut);
    from = cut;
  }
  pieces.starts.push_back(from);
  pieces.ends.push_back(end);
}

// The sunlight minutes of one side from its tally.
double sideMinutes(const CRizhao& panel, const SunTally& tally, double step) {
  return panel.m_bLongest == 1 ? step * tally.longestRun - 1 : step * tally.sunlit;
}

AcGePoint3d sidePoint(const AcGePoint3d& middle, double angle) {
  return {middle.x + kSideOffset * std::cos(angle), middle.y + kSideOffset * std::sin(angle), 0};
}

}  // namespace

bool RegionEdges(const AcDbRegion& region, SunEdges& edges) {
  AcDbVoidPtrArray parts;
  if (region.explode(parts) != Acad::eOk) return false;
  bool found = false;
  for (void* part : parts) {
    // The exploded parts belong to the caller, so each is owned here and freed at the end of its
    // turn; only coordinates are kept. Nested regions are exploded in turn, and parts that are
    // neither lines nor regions add no edges.
    std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(part));
    if (auto* line = AcDbLine::cast(piece.get())) {
      edges.starts.push_back(line->startPoint());
      edges.ends.push_back(line->endPoint());
      found = true;
    } else if (auto* inner = AcDbRegion::cast(piece.get())) {
      found = RegionEdges(*inner, edges) || found;
    }
  }
  return found;
}

// Asks goOn before each edge with its index and the edge count. When it refuses, pieces already
// holds the edges cut so far, so a caller must not use it after a false return.
bool CutEdges(const SunEdges& edges, SunEdges& pieces, const std::function<bool(int, int)>& goOn) {
  EdgeIndex index(edges);
  const int n = int(edges.starts.size());
  for (int i = 0; i < n; ++i) {
    if (!goOn(i, n)) return false;
    std::vector<AcGePoint3d> cuts;
    for (int j : index.near(i)) {
      if (j == i) continue;
      AcGePoint3d crossing;
      if (!M_Inters(edges.starts[i], edges.ends[i], edges.starts[j], edges.ends[j], 1, crossing))
        continue;
      const bool known = std::any_of(cuts.begin(), cuts.end(), [&](const AcGePoint3d& cut) {
        return cut.distanceTo(crossing) < kSameCut;
      });
      if (!known) cuts.push_back(crossing);
    }
    cutOne(edges.starts[i], edges.ends[i], std::move(cuts), pieces);
  }
  return true;
}

// A side counts as reaching the threshold when it equals it. At 60, sides of 40 and 60 differ,
// while 60 and 80 do not, nor do two equal sides.
bool SidesDiffer(double left, double right, double threshold) {
  return (threshold > left && threshold <= right) || (threshold > right && threshold <= left);
}

void EdgeSunLines(const CRizhao& panel, const SunCasterPoints& points, const SunCasters& casters,
                  const SunEdges& pieces, int threshold) {
  const SunTimeGrid grid = TimeGrid(panel);
  const size_t n = pieces.starts.size();
  if (n == 0 || pieces.ends.size() != n) return;
  std::vector<SunSample> samples;
  samples.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) {
    const AcGePoint3d &a = pieces.starts[i], &b = pieces.ends[i];
    const double angle = M_Angle(a, b);
    const AcGePoint3d middle((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
    const AcGePoint3d left = sidePoint(middle, angle + std::numbers::pi / 2),
                      right = sidePoint(middle, angle - std::numbers::pi / 2);
    samples.push_back({left.x, left.y, 0});
    samples.push_back({right.x, right.y, 0});
  }
  // Tallies run parallel to the samples: piece i has its left side at 2i and its right side at 2i
  // + 1, the order of the pushes above.
  std::vector<SunTally> tallies(samples.size(), {double(grid.n), 0, 0});
  std::vector<double> run;
  RunSunSamples(panel, grid.n, grid.step, panel.m_sill, points, casters, 1, samples, tallies, run);
  SpaceAppender space;
  for (size_t i = 0; i < n; ++i) {
    const double left = sideMinutes(panel, tallies[2 * i], grid.step);
    const double right = sideMinutes(panel, tallies[2 * i + 1], grid.step);
    if (!SidesDiffer(left, right, threshold)) continue;
    auto line = std::make_unique<AcDbLine>(pieces.starts[i], pieces.ends[i]);
    line->setDatabaseDefaults();
    line->setLayer(L"0");
    line->setColorIndex(1);
    AcDbObjectId id;
    // After a successful append the drawing owns the line, so it is released and closed; otherwise
    // the unique_ptr deletes it.
    if (space.append(line.get(), id)) line.release()->close();
  }
}

void EqualSunLinesOf(const CRizhao& panel, const SunCasterPoints& points,
                     const SunCasters& casters, int threshold,
                     const std::function<bool(int, int)>& goOn) {
  AcDbObjectIdArray outlines;
  if (!ShadowOutlines(panel, points, casters, 0, outlines)) return;
  SunEdges edges;
  for (AcDbObjectId id : outlines) {
    Opened<AcDbRegion> region(id, AcDb::kForWrite);
    if (!region) continue;
    RegionEdges(*region.get(), edges);
    // The regions serve only as a source of edges. Erasing them here, before the cutting, removes
    // them even when the user breaks off later.
    region->erase();
  }
  SunEdges pieces;
  if (CutEdges(edges, pieces, goOn)) EdgeSunLines(panel, points, casters, pieces, threshold);
}

void EqualSunLines(CRizhao& panel) {
  int threshold = 60;
  if (!M_GetInt(L"输入时间值(分种)", 60, threshold, 0) || threshold < 0) return;
  // An entry of 0 becomes 1: no side with 0 or more minutes lies below 0, so that threshold could
  // not separate two sides.
  threshold = std::max(1, threshold);
  SunCasterPoints points;
  SunCasters casters;
  if (!SelectSunCasters(points, casters)) return;
  bool metered = false;
  EqualSunLinesOf(panel, points, casters, threshold, [&](int i, int edges) {
    // The edge count is known only at the first call, so the meter starts there. Without edges it
    // never starts, and the status bar is restored only if it did, after a break as well.
    if (!metered) {
      acedSetStatusBarProgressMeter(L"正在处理", 0, edges);
      metered = true;
    }
    acedSetStatusBarProgressMeterPos(i);
    return !acedUsrBrk();
  });
  if (metered) acedRestoreStatusBar();
}

}  // namespace pxa
