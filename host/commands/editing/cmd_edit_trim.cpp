// TRIM: cuts the picked part of a curve back to the nearest cutting edges on either side, or
// every part that a fence or a crossing window touches.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "host/commands/editing/cmd_edges.h"
#include "host/commands/editing/cmd_edit_util.h"
#include "host/commands/editing/editing_commands.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

constexpr double kTrimSameParam = 1e-9;

// Parameters on the curve where the cutting edges cross it.
std::vector<double> cutsOn(const AcDbCurve* curve, AcDbObjectId self,
                           const AcDbObjectIdArray& edges) {
  const AcDb::Intersect mode = pxaEdgesExtend() ? AcDb::kExtendArg : AcDb::kOnBothOperands;
  std::vector<double> cuts;
  for (const AcGePoint3d& point : pxaEdgeCrossings(curve, self, edges, mode)) {
    double param = 0;
    if (curve->getParamAtPoint(point, param) == Acad::eOk) cuts.push_back(param);
  }
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

// Whether the part of a curve between two parameters goes (`to` may lie past the end of a
// closed curve, running over its start).
using SpanTest = std::function<bool(double from, double to)>;

// The pieces left when every part between neighbouring edges that the test names is cut away;
// false when no edge crosses the curve or no part goes.
bool trimCurve(const AcDbCurve* curve, const std::vector<double>& cuts, const SpanTest& goes,
               AcDbVoidPtrArray& kept) {
  double start = 0, end = 0;
  curve->getStartParam(start);
  curve->getEndParam(end);
  if (curve->isClosed()) {
    std::vector<double> around;
    for (double c : cuts) around.push_back(c >= end - kTrimSameParam ? start : c);
    std::sort(around.begin(), around.end());
    around.erase(std::unique(around.begin(), around.end(),
                             [](double x, double y) { return y - x <= kTrimSameParam; }),
                 around.end());
    if (around.size() < 2) return false;
    // Span k runs from edge k to edge k + 1, the last over the start to the first edge.
    const size_t n = around.size();
    auto from = [&](size_t k) { return around[k % n]; };
    auto to = [&](size_t k) { return k + 1 < n ? around[k + 1] : around[0] + (end - start); };
    std::vector<bool> gone(n);
    for (size_t k = 0; k < n; ++k) gone[k] = goes(from(k), to(k));
    const auto first = std::find(gone.begin(), gone.end(), true);
    if (first == gone.end()) return false;
    // Each run of kept spans, walked from a span that goes, becomes one piece.
    const size_t g = first - gone.begin();
    for (size_t k = g + 1; k < g + n; ++k) {
      if (gone[k % n]) continue;
      size_t last = k;
      while (!gone[(last + 1) % n]) ++last;
      if (!pxaKeepClosedPart(curve, from(k), from(last + 1), kept)) return false;
      k = last;
    }
    return true;
  }
  // Edges at the ends count too: an end piece between an edge and the end goes whole.
  std::vector<double> bounds{start};
  for (double c : cuts)
    if (c > bounds.back() + kTrimSameParam && c < end - kTrimSameParam) bounds.push_back(c);
  bounds.push_back(end);
  const bool crossed = std::any_of(cuts.begin(), cuts.end(), [&](double c) {
    return c >= start - kTrimSameParam && c <= end + kTrimSameParam;
  });
  if (!crossed) return false;
  // Cut where the spans change between going and staying; the pieces then alternate.
  AcGeDoubleArray split;
  std::vector<bool> pieceGoes{goes(bounds[0], bounds[1])};
  for (size_t k = 1; k + 1 < bounds.size(); ++k) {
    const bool g = goes(bounds[k], bounds[k + 1]);
    if (g == pieceGoes.back()) continue;
    split.append(bounds[k]);
    pieceGoes.push_back(g);
  }
  if (split.isEmpty()) return pieceGoes[0];  // the whole curve goes, or none of it
  AcDbVoidPtrArray pieces;
  if (curve->getSplitCurves(split, pieces) != Acad::eOk ||
      pieces.length() != static_cast<int>(pieceGoes.size())) {
    pxaDeleteCurves(pieces);
    return false;
  }
  for (int i = 0; i < pieces.length(); ++i) {
    if (pieceGoes[i])
      delete static_cast<AcDbEntity*>(pieces[i]);
    else
      kept.append(pieces[i]);
  }
  return true;
}

// Whether a parameter lies within a span (over the start of a closed curve).
bool within(double param, double from, double to, double period) {
  if (param < from - kTrimSameParam) param += period;
  return param >= from - kTrimSameParam && param <= to + kTrimSameParam;
}

// The curve's pieces left by the test (none when nothing of it is left); false when no edge
// crosses it.
bool piecesLeft(AcDbObjectId id, const AcDbObjectIdArray& edges,
                const std::function<SpanTest(const AcDbCurve*, double start, double end)>& testFor,
                AcDbVoidPtrArray& kept) {
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  double start = 0, end = 0;
  if (!curve || curve->getStartParam(start) != Acad::eOk || curve->getEndParam(end) != Acad::eOk)
    return false;
  return trimCurve(curve.get(), cutsOn(curve.get(), id, edges), testFor(curve.get(), start, end),
                   kept);
}

// One pick: the part of the curve about the picked point goes.
void trimAt(AcDbObjectId id, const ads_point pick, const AcDbObjectIdArray& edges) {
  AcDbVoidPtrArray kept;
  const bool trimmed = piecesLeft(
      id, edges,
      [&](const AcDbCurve* curve, double start, double end) -> SpanTest {
        double picked = 0;
        if (!pxaParamNear(curve, pxaToPoint(pick), picked))
          return [](double, double) { return false; };
        return [=](double from, double to) { return within(picked, from, to, end - start); };
      },
      kept);
  if (trimmed)
    pxaReplaceCurve(id, kept);
  else
    acutPrintf(L"\nObject does not intersect an edge.");
}

// A fence or the sides of a crossing window: the segments between consecutive points.
struct Path {
  std::vector<AcGePoint3d> points;
  bool closed = false;
  AcGePoint3d low, high;  // the window's corners, when it is one

  // Parameters on the curve where the path crosses it.
  std::vector<double> crossings(const AcDbCurve* curve) const {
    std::vector<double> params;
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
      AcDbLine side(points[i], points[(i + 1) % n]);
      AcGePoint3dArray hits;
      curve->intersectWith(&side, AcDb::kOnBothOperands, hits);
      for (int k = 0; k < hits.length(); ++k) {
        double param = 0;
        if (curve->getParamAtPoint(hits[k], param) == Acad::eOk) params.push_back(param);
      }
    }
    return params;
  }
  bool inside(const AcGePoint3d& p) const {
    return closed && p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
  }
};

// A fence or a crossing window: every part of a curve between edges that it touches goes. All
// curves are cut before any is replaced, so an edge that is trimmed still cuts the others.
void trimAlong(const Path& path, const AcDbObjectIdArray& edges) {
  std::vector<std::pair<AcDbObjectId, AcDbVoidPtrArray>> trimmed;
  for (const AcDbObjectId& id : pxaCurrentSpaceCurves()) {
    AcDbVoidPtrArray kept;
    const bool cut = piecesLeft(
        id, edges,
        [&](const AcDbCurve* curve, double start, double end) -> SpanTest {
          return
              [&path, curve, start, end, crossed = path.crossings(curve)](double from, double to) {
                for (double c : crossed)
                  if (within(c, from, to, end - start)) return true;
                double mid = (from + to) / 2;
                if (mid > end) mid -= end - start;
                AcGePoint3d middle;
                return curve->getPointAtParam(mid, middle) == Acad::eOk && path.inside(middle);
              };
        },
        kept);
    if (cut) trimmed.emplace_back(id, kept);
  }
  for (auto& [id, kept] : trimmed) pxaReplaceCurve(id, kept);
}

// The fence: points until Enter.
bool askFence(Path& fence) {
  ads_point p;
  if (acedGetPoint(nullptr, L"\nSpecify first fence point: ", p) != RTNORM) return false;
  fence.points.push_back(pxaToPoint(p));
  for (ads_point next; acedGetPoint(p, L"\nSpecify next fence point: ", next) == RTNORM;) {
    fence.points.push_back(pxaToPoint(next));
    std::copy(next, next + 3, p);
  }
  return fence.points.size() >= 2;
}

bool askCrossingWindow(Path& window) {
  ads_point a, b;
  if (acedGetPoint(nullptr, L"\nSpecify first corner: ", a) != RTNORM ||
      acedGetCorner(a, L"\nSpecify opposite corner: ", b) != RTNORM)
    return false;
  window.low = {std::min(a[0], b[0]), std::min(a[1], b[1]), 0};
  window.high = {std::max(a[0], b[0]), std::max(a[1], b[1]), 0};
  window.points = {
      window.low, {window.high.x, window.low.y, 0}, window.high, {window.low.x, window.high.y, 0}};
  window.closed = true;
  return true;
}

}  // namespace

namespace hostcmd {

void trimCommand() {
  AcDbObjectIdArray edges;
  if (!pxaAskEdges(L"Select cutting edges ...", edges)) return;
  for (;;) {
    AcDbObjectId id;
    ads_point pick;
    bool byPoint = false;
    std::wstring keyword;
    const int answer = pxaAskForEntityOrKeyword(
        L"\nSelect object to trim or shift-select to extend "
        L"or\n[Fence/Crossing/Project/Edge/eRase/Undo]: ",
        L"Fence Crossing Project Edge eRase Undo", id, pick, &byPoint, keyword);
    if (answer == RTNONE || answer == RTCAN) return;
    if (answer == RTKWORD) {
      Path path;
      if (keyword == L"Fence" && askFence(path))
        trimAlong(path, edges);
      else if (keyword == L"Crossing" && askCrossingWindow(path))
        trimAlong(path, edges);
      else if (keyword == L"Edge")
        pxaAskEdgeMode();
      else if (keyword != L"Fence" && keyword != L"Crossing")
        acutPrintf(L"\n*Invalid selection*");
      continue;
    }
    if (answer != RTNORM) continue;
    // An object named by handle needs the point of the part to trim.
    if (!byPoint) {
      const int rc = pxaAskPointOnObject(pick);
      if (rc == RTCAN) return;
      if (rc != RTNORM) {
        acutPrintf(L"\nPick the part of the object to trim.");
        continue;
      }
    }
    trimAt(id, pick, edges);
  }
}

}  // namespace hostcmd
