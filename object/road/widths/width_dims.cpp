/*
 * Draws width dimensions across a road, or its section symbol, at one point or at a share of each
 * long stretch. M_DimRoadStretches turns crossings into distances, stretchPlaces picks the places,
 * and M_DimRoadAtPoint finds foot and angle and branches on the mode. The three width modes differ
 * only in the function that lists their spans; dimSpans reads the strips and draws them. Widths
 * come from the road's own xdata, not from measured geometry.
 */
#include "object/road/widths/width_dims.h"

#include <cmath>
#include <utility>
#include <vector>

#include "host/db/opened.h"
#include "object/road/junctions/line_ops.h"
#include "object/road/sections/section_symbols.h"
#include "object/road/widths/road_pick.h"
#include "object/road/widths/road_strips.h"
#include "object/tools/annotations/dist_dim.h"
#include "object/tools/shared_helpers/intersection_points.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// The limit itself is too short: a stretch of exactly 120 gets no item.
constexpr double kShortestStretch = 120;

// Points across the road at the foot: left of it at angle + 90 degrees, right at angle - 90.
struct Across {
  AcGePoint3d foot;
  double angle;
  AcGePoint3d left(double e) const { return at(e, angle + M_PI / 2); }
  AcGePoint3d right(double e) const { return at(e, angle - M_PI / 2); }
  // The angle points back to the road's start, so left and right are those of someone looking that
  // way: at angle pi, left is negative y.
  AcGePoint3d at(double e, double a) const {
    return foot + AcGeVector3d(e * std::cos(a), e * std::sin(a), 0);
  }
};

using Span = std::pair<AcGePoint3d, AcGePoint3d>;

// Leaves out the outermost strip on each side: 3+5+14+5+3 gives 12 to either side, 24 in all.
std::vector<Span> redLineSpans(const RoadStrips& s, const Across& x) {
  return {{x.left(s.leftEdge(1)), x.right(s.rightEdge(s.n - 2))}};
}

// Strip 1, all strips from 2 to n - 3 as one carriageway, then strip n - 2. The ends are shared,
// so the three dimensions meet without gaps.
std::vector<Span> laneSpans(const RoadStrips& s, const Across& x) {
  return {{x.left(s.leftEdge(1)), x.left(s.leftEdge(2))},
          {x.left(s.leftEdge(2)), x.right(s.rightEdge(s.n - 3))},
          {x.right(s.rightEdge(s.n - 3)), x.right(s.rightEdge(s.n - 2))}};
}

std::vector<Span> stripSpans(const RoadStrips& s, const Across& x) {
  std::vector<Span> spans;
  // At j = m - 1 the inner end is leftEdge(m), which adds nothing to w[m] / 2 and so meets the
  // middle strip.
  for (int j = 0; j < s.m; ++j) spans.push_back({x.left(s.leftEdge(j)), x.left(s.leftEdge(j + 1))});
  spans.push_back({x.left(s.w[s.m] / 2), x.right(s.w[s.m] / 2)});
  for (int j = s.m + 1; j < s.n; ++j)
    spans.push_back({x.right(s.rightEdge(j - 1)), x.right(s.rightEdge(j))});
  return spans;
}

int dimSpans(std::vector<Span> (*spansOf)(const RoadStrips&, const Across&), const AcDbCurve* road,
             const CString& layer, const CString& arrow, const AcGePoint3d& foot, double angle,
             int decimals, double h) {
  CString parm;
  RoadStrips strips;
  // Text and kind are checked before the first span is drawn, so an unreadable road returns 0 with
  // no partial set of dimensions.
  if (!road || !M_GetXdata(road, L"RD-PRM", parm) || !readRoadStrips(parm, strips)) return 0;
  for (const Span& span : spansOf(strips, Across{foot, angle}))
    M_MakeWidthDim(layer, arrow, span.first, span.second, decimals, h);
  return 1;
}

// A missing key and a text that does not start with a number both give 0, which the test for
// positive widths then rejects.
double numberOf(const AcDbEntity* entity, const wchar_t* key) {
  CString text;
  return M_GetXdata(entity, key, text) ? std::wcstod(text.GetString(), nullptr) : 0;
}

}  // namespace

int M_DimRoadRedWidth(const AcDbCurve* road, const CString& layer, const CString& arrow,
                      const AcGePoint3d& foot, double angle, int decimals, double h) {
  return dimSpans(&redLineSpans, road, layer, arrow, foot, angle, decimals, h);
}

int M_DimRoadLaneWidths(const AcDbCurve* road, const CString& layer, const CString& arrow,
                        const AcGePoint3d& foot, double angle, int decimals, double h) {
  return dimSpans(&laneSpans, road, layer, arrow, foot, angle, decimals, h);
}

int M_DimRoadAllWidths(const AcDbCurve* road, const CString& layer, const CString& arrow,
                       const AcGePoint3d& foot, double angle, int decimals, double h) {
  return dimSpans(&stripSpans, road, layer, arrow, foot, angle, decimals, h);
}

int M_MakeWidthDim(const CString& layer, const CString& arrow, const AcGePoint3d& p1,
                   const AcGePoint3d& p2, int decimals, double h) {
  ads_name made;
  // A strip of zero width has equal end points and is skipped, yet still counts as done.
  if (!p1.isEqualTo(p2)) M_MakeDistDim(layer, arrow, p1, p2, decimals, 0.8 * h, 1, made);
  return 1;
}

void M_DimRoadAtPoint(const CString& layer, AcDbObjectId road, const AcGePoint3d& point,
                      int decimals, int mode) {
  double h = 3.5;
  M_GetTextHgt(h);
  Opened<AcDbCurve> curve(road, AcDb::kForRead);
  if (!curve) return;
  if (!(numberOf(curve.get(), L"RD-HXK") > 0 && numberOf(curve.get(), L"RD-CDK") > 0)) return;
  double angle = 0;
  AcGePoint3d foot;
  if (!M_GetFootAndAngle(curve.get(), point, angle, foot)) return;
  switch (mode) {
    case kRedLineWidth:
      M_DimRoadRedWidth(curve.get(), layer, kWidthArrow, foot, angle, decimals, h);
      break;
    case kLaneWidths:
      M_DimRoadLaneWidths(curve.get(), layer, kWidthArrow, foot, angle, decimals, h);
      break;
    case kAllWidths:
      M_DimRoadAllWidths(curve.get(), layer, kWidthArrow, foot, angle, decimals, h);
      break;
    case kSymbolByHand:
    case kSymbolAutomatic:
      M_MakeSectionSymbol(curve.get(), layer, foot, h, angle, mode == kSymbolAutomatic);
      break;
    default: break;
  }
}

// The list is taken by value, so appending and sorting leave the caller's alone. The length closes
// the last stretch, but 0 is not added: nothing is placed before the first crossing, and a road
// without crossings has no stretch.
std::vector<double> stretchPlaces(std::vector<double> distances, double length, int mode) {
  distances.push_back(length);
  for (size_t i = 0; i + 1 < distances.size(); ++i) {  // selection sort, ascending
    size_t least = i;
    for (size_t j = i + 1; j < distances.size(); ++j)
      if (distances[j] < distances[least]) least = j;
    std::swap(distances[i], distances[least]);
  }
  const double share = mode == kSymbolAutomatic ? 0.6 : 0.5;
  std::vector<double> places;
  // Repeated crossings make a stretch of 0, which the limit drops, so duplicates need no removal.
  for (size_t i = 0; i + 1 < distances.size(); ++i) {
    const double stretch = distances[i + 1] - distances[i];
    if (stretch > kShortestStretch) places.push_back(distances[i] + share * stretch);
  }
  return places;
}

int M_DimRoadStretches(const CString& layer, AcDbObjectId road, const AcGePoint3dArray& crossings,
                       int decimals, int mode) {
  // Points are gathered first and the curve is closed at the end of the block; M_DimRoadAtPoint
  // then opens the road for itself.
  std::vector<AcGePoint3d> points;
  {
    Opened<AcDbCurve> curve(road, AcDb::kForRead);
    if (!curve) return 0;
    std::vector<double> distances;
    for (const AcGePoint3d& p : crossings) {
      double d = 0;
      // A crossing whose distance along the curve cannot be found is left out, which joins the
      // stretches on either side of it.
      if (M_GetCurveDist(curve.get(), p, d)) distances.push_back(d);
    }
    for (double d : stretchPlaces(distances, curveLength(curve.get()), mode)) {
      AcGePoint3d p;
      if (curve->getPointAtDist(d, p) == Acad::eOk) points.push_back(p);
    }
  }
  for (const AcGePoint3d& p : points) M_DimRoadAtPoint(layer, road, p, decimals, mode);
  return 1;
}

// Collects the points of road i with each other road in the list; the road is not tested against
// itself.
AcGePoint3dArray crossingsOf(const AcDbObjectIdArray& roads, int i) {
  AcGePoint3dArray points;
  for (int j = 0; j < roads.length(); ++j)
    if (j != i) M_InterPtsOfIds(roads[i], roads[j], points);
  return points;
}

}  // namespace object
