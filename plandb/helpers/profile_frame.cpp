/*
 * Turns a line of 3D points into a flattened longitudinal profile. The line first becomes
 * stations, with x the distance and y the elevation, plus an origin. Drawing pieces and snap
 * points are both computed from these, through one shared frame and one shared set of ticks, so
 * that they agree with each other. Nothing is cached between calls, so the caller has to pass the
 * same stations and origin to both.
 */
#include "plandb/helpers/profile_frame.h"

#include <algorithm>
#include <cmath>

#include "host/base/format.h"
#include "host/gi/color.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/helpers/counts.h"

namespace plandb {

void makeLine(AcGiWorldDraw* draw, int count, const AcGePoint3d* points, std::uint16_t colour) {
  // A negative count has to stop here, because the cast below would turn it into a huge unsigned
  // one.
  if (!draw || count < 1 || !points) return;
  draw->subEntityTraits().setColor(colour);
  draw->geometry().polyline(static_cast<std::uint32_t>(count), points);
}

namespace profile {
namespace {

// The range of the stations with the margins on the elevations.
struct Frame {
  double smin = 0, smax = 0, zmin = 0, zmax = 0;
};

// Needs at least one station, since it reads stations[0] unchecked; both callers return early on
// an empty array.
Frame frameOf(const AcGePoint3dArray& stations) {
  // Starts from the first station and not from 0, so that elevations of 50 to 60 do not stretch
  // the frame down to 0.
  Frame f{stations[0].x, stations[0].x, stations[0].y, stations[0].y};
  for (const AcGePoint3d& p : stations) {
    f.smin = std::min(f.smin, p.x), f.smax = std::max(f.smax, p.x);
    f.zmin = std::min(f.zmin, p.y), f.zmax = std::max(f.zmax, p.y);
  }
  // The margins also give a level line a frame with some height: all stations at 10 give 8 to 12.
  f.zmin -= kMargin;
  f.zmax += kMargin;
  return f;
}

// The whole elevations that get a tick: from trunc(zmin) + 1 to trunc(zmax), truncated towards 0,
// at most kMostTicks of them (elevations that are no numbers give none).
struct Ticks {
  double first = 0;
  int count = 0;
};

Ticks ticksOf(const Frame& f) {
  // Elevations 8 to 12 give first = 9 and a count of 12 - 9 + 1 = 4, the ticks 9, 10, 11 and 12;
  // the bottom line itself gets none.
  const double first = std::trunc(f.zmin) + 1;
  return {first, boundedCount(std::trunc(f.zmax) - first + 1, 0, kMostTicks)};
}

CString formatted(const wchar_t* format, double value) {
  return CString(formatWide(format, value).c_str());
}

}  // namespace

void stationsOf(const AcGePoint3dArray& line, AcGePoint3dArray& stations, AcGePoint3d& origin) {
  // The output is emptied before the line is read, so the two must be different arrays. An empty
  // line leaves no stations and the origin at 0, 0.
  stations.setLogicalLength(0);
  double s = 0, xmin = 0, ymin = 0;
  for (int i = 0; i < line.length(); ++i) {
    if (i == 0) {
      xmin = line[0].x, ymin = line[0].y;
    } else {
      xmin = std::min(xmin, line[i].x), ymin = std::min(ymin, line[i].y);
      // Only x and y count here: from (0, 0, 5) to (3, 4, 6) s grows by 5, giving the stations (0,
      // 5) and (5, 6).
      s += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    }
    stations.append(AcGePoint3d(s, line[i].z, 0));
  }
  origin = AcGePoint3d(xmin, ymin, 0);
}

std::vector<Piece> layout(const AcGePoint3dArray& stations, const AcGePoint3d& origin,
                          const CString& name) {
  std::vector<Piece> pieces;
  if (stations.isEmpty()) return pieces;
  const Frame f = frameOf(stations);
  // Maps a station to the drawing; only the elevation is scaled, so with the origin's y at 100 an
  // elevation of 12 lands at y = 220.
  auto at = [&](double s, double z) {
    return AcGePoint3d(origin.x + s, origin.y + kExaggeration * z, 0);
  };
  auto line = [&](AcGePoint3dArray points, std::uint16_t colour) {
    Piece p;
    p.points = std::move(points);
    p.colour = colour;
    pieces.push_back(std::move(p));
  };
  auto segment = [&](const AcGePoint3d& from, const AcGePoint3d& to) {
    AcGePoint3dArray two;
    two.append(from);
    two.append(to);
    line(std::move(two), kFrameColour);
  };
  auto text = [&](const AcGePoint3d& position, const CString& s, double height) {
    Piece p;
    p.kind = Piece::kText;
    p.position = position;
    p.text = s;
    p.height = height;
    pieces.push_back(std::move(p));
  };
  constexpr double kH = kTextHeight;

  AcGePoint3dArray profileLine;
  for (const AcGePoint3d& p : stations) profileLine.append(at(p.x, p.y));
  line(std::move(profileLine), kLineColour);
  segment(at(f.smin, f.zmin), at(f.smax, f.zmin));
  segment(at(f.smin, f.zmax), at(f.smax, f.zmax));
  double run = 0;
  for (int i = 0; i < stations.length(); ++i) {
    segment(at(stations[i].x, f.zmax), at(stations[i].x, f.zmin));
    // The run is measured between stations, so it includes the unexaggerated rise. On level ground
    // with stations at 0, 20, 40 and 60 the first label comes at 60, because 40 does not exceed
    // the spacing.
    if (i > 0) run += stations[i].distanceTo(stations[i - 1]);
    if (run > kLabelSpacing) {
      AcGePoint3d p = at(stations[i].x, f.zmin);
      p.y -= 2 * kH;
      text(p, formatted(L"%.2f", stations[i].x), kH);
      run = 0;
    }
  }
  const Ticks ticks = ticksOf(f);
  for (int k = 0; k < ticks.count; ++k) {
    const double e = ticks.first + k;
    const AcGePoint3d inner = at(f.smin, e);
    // The tick points outwards, to the left of the frame, and its value stands just above its
    // outer end.
    const AcGePoint3d outer(inner.x - 6 * kH, inner.y, 0);
    segment(inner, outer);
    text(AcGePoint3d(outer.x, outer.y + 0.5 * kH, 0), formatted(L"%.1f", e), kH);
  }
  const AcGePoint3d top = at(f.smin, f.zmax), bottomRight = at(f.smax, f.zmin);
  text(AcGePoint3d(top.x - 4 * kH, top.y + 5 * kH, 0), L"标高(m)", 2 * kH);
  text(AcGePoint3d(bottomRight.x + 2 * kH, bottomRight.y, 0), L"距离(m)", 2 * kH);
  const CString title = name + L"纵断面图";
  const AcGePoint3d bottom = at((f.smin + f.smax) / 2, f.zmin);
  // Moves the title left of the middle by half its text height per character, which is half its
  // width when the characters are as wide as they are high.
  text(AcGePoint3d(bottom.x - 2.5 * kH * title.GetLength(), bottom.y - 15 * kH, 0), title, 5 * kH);
  return pieces;
}

void snapPoints(const AcGePoint3dArray& stations, const AcGePoint3d& origin,
                AcGePoint3dArray& points) {
  if (stations.isEmpty()) return;
  // Has to derive the frame and the ticks exactly as layout does, or the snap points would drift
  // off the drawn lines.
  const Frame f = frameOf(stations);
  for (const AcGePoint3d& p : stations)
    points.append(AcGePoint3d(origin.x + p.x, origin.y + kExaggeration * f.zmin, 0));
  const Ticks ticks = ticksOf(f);
  for (int k = 0; k < ticks.count; ++k)
    points.append(AcGePoint3d(origin.x + f.smin, origin.y + kExaggeration * (ticks.first + k), 0));
}

}  // namespace profile
}  // namespace plandb
