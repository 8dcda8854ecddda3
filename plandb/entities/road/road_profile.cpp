// The road's longitudinal profile: stations and elevations of the centre line drawn ten times
// exaggerated upwards in a frame with station labels, elevation ticks, axis captions and a title,
// and the frame's snap points.
#include <algorithm>
#include <cmath>

#include "host/base/format.h"
#include "host/gi/draw.h"
#include "plandb/entities/road/road.h"

namespace {

constexpr double kH = 3.5;              // text height of the profile
constexpr double kProfileExaggeration = 10.0;  // elevations against stations
constexpr double kMargin = 2.0;         // added below and above the elevations
constexpr double kLabelSpacing = 40.0;  // sloped distance between station labels
constexpr std::uint16_t kProfileColour = 1;
constexpr std::uint16_t kFrameColour = 7;

AcCmColor indexColour(std::uint16_t index) {
  AcCmColor c;
  c.setColorIndex(static_cast<std::int16_t>(index));
  return c;
}

// The range of the profile with its margins.
struct Frame {
  double smin = 0, smax = 0, zmin = 0, zmax = 0;
};

Frame frameOf(const AcGePoint3dArray& points) {
  Frame f{points[0].x, points[0].x, points[0].y, points[0].y};
  for (const AcGePoint3d& p : points) {
    f.smin = std::min(f.smin, p.x), f.smax = std::max(f.smax, p.x);
    f.zmin = std::min(f.zmin, p.y), f.zmax = std::max(f.zmax, p.y);
  }
  f.zmin -= kMargin;
  f.zmax += kMargin;
  return f;
}

// The whole elevations that get a tick.
int firstTick(const Frame& f) { return static_cast<int>(std::trunc(f.zmin)) + 1; }
int lastTick(const Frame& f) { return static_cast<int>(std::trunc(f.zmax)); }

}  // namespace

void AcdbPxaxgRoad::M_GetSectionPts(AcGePoint3dArray& points, AcGePoint3d& base) const {
  points.setLogicalLength(0);
  const AcGePoint3dArray& cen = data().cenpts;
  double station = 0, xmin = 0, ymin = 0;
  for (int i = 0; i < cen.length(); ++i) {
    if (i == 0) {
      xmin = cen[0].x, ymin = cen[0].y;
    } else {
      xmin = std::min(xmin, cen[i].x), ymin = std::min(ymin, cen[i].y);
      station += std::hypot(cen[i].x - cen[i - 1].x, cen[i].y - cen[i - 1].y);
    }
    points.append(AcGePoint3d(station, cen[i].z, 0));
  }
  base = AcGePoint3d(xmin, ymin, 0);
}

void AcdbPxaxgRoad::M_DrawRoadSection(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents) const {
  AcGePoint3dArray pts;
  AcGePoint3d b;
  M_GetSectionPts(pts, b);
  if (pts.isEmpty()) return;
  const Frame f = frameOf(pts);
  auto at = [&](double s, double z) { return AcGePoint3d(b.x + s, b.y + kProfileExaggeration * z, 0); };

  AcGePoint3dArray profile;
  for (const AcGePoint3d& p : pts) profile.append(at(p.x, p.y));
  M_DrawLine(draw, profile.length(), profile.asArrayPtr(), indexColour(kProfileColour), ents);
  if (draw && draw->isDragging()) return;

  const AcCmColor white = indexColour(kFrameColour);
  auto line = [&](const AcGePoint3d& from, const AcGePoint3d& to) {
    const AcGePoint3d two[] = {from, to};
    M_DrawLine(draw, 2, two, white, ents);
  };
  auto text = [&](const AcGePoint3d& position, const CString& s, double height) {
    M_DrawText(draw, position, s, height, 0, white, ents);
  };
  line(at(f.smin, f.zmin), at(f.smax, f.zmin));
  line(at(f.smin, f.zmax), at(f.smax, f.zmax));
  double run = 0;
  for (int i = 0; i < pts.length(); ++i) {
    line(at(pts[i].x, f.zmax), at(pts[i].x, f.zmin));
    if (i > 0) run += pts[i].distanceTo(pts[i - 1]);
    if (run > kLabelSpacing) {
      AcGePoint3d p = at(pts[i].x, f.zmin);
      p.y -= 2 * kH;
      text(p, formatWide(L"%.2f", pts[i].x).c_str(), kH);
      run = 0;
    }
  }
  for (int e = firstTick(f); e <= lastTick(f); ++e) {
    const AcGePoint3d inner = at(f.smin, e);
    const AcGePoint3d outer(inner.x - 6 * kH, inner.y, 0);
    line(inner, outer);
    text(AcGePoint3d(outer.x, outer.y + 0.5 * kH, 0), formatWide(L"%.1f", double(e)).c_str(), kH);
  }
  const AcGePoint3d top = at(f.smin, f.zmax), bottomRight = at(f.smax, f.zmin);
  text(AcGePoint3d(top.x - 4 * kH, top.y + 5 * kH, 0), L"标高(m)", 2 * kH);
  text(AcGePoint3d(bottomRight.x + 2 * kH, bottomRight.y, 0), L"距离(m)", 2 * kH);
  const CString title = data().name + L"纵断面图";
  const AcGePoint3d bottom = at((f.smin + f.smax) / 2, f.zmin);
  text(AcGePoint3d(bottom.x - 2.5 * kH * title.GetLength(), bottom.y - 15 * kH, 0), title, 5 * kH);
}

void AcdbPxaxgRoad::M_getInterPoints(AcGePoint3dArray& points) const {
  AcGePoint3dArray pts;
  AcGePoint3d b;
  M_GetSectionPts(pts, b);
  if (pts.isEmpty()) return;
  const Frame f = frameOf(pts);
  for (const AcGePoint3d& p : pts)
    points.append(AcGePoint3d(b.x + p.x, b.y + kProfileExaggeration * f.zmin, 0));
  for (int e = firstTick(f); e <= lastTick(f); ++e)
    points.append(AcGePoint3d(b.x + f.smin, b.y + kProfileExaggeration * e, 0));
}
