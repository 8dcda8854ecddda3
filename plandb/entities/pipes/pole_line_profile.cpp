// The longitudinal profile at `sectpt`: pole tops in red, the ground in green, the frame, the
// pole lines and distances, the elevation scale and the captions.
#include <algorithm>
#include <cmath>

#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/pipes/pole_line.h"
#include "plandb/helpers/profile_frame.h"

namespace plandb {

namespace {

constexpr double kT = 3.5;          // text size of the profile
constexpr double kPerMetre = 10.0;  // drawing units per metre of elevation
constexpr double kMargin = 2.0;     // metres below the lowest and above the highest elevation
constexpr Adesk::UInt16 kTopColour = 1;
constexpr Adesk::UInt16 kGroundColour = 3;
constexpr Adesk::UInt16 kFrameColour = 7;

// The profile's extent: distances and elevations with the margins.
struct Frame {
  double minD = 0, maxD = 0, minE = 0, maxE = 0;
};

// The first top seeds all four bounds, so tops must not be empty. Only elevations get the margin:
// ground at 12 and tops at 22 give a frame from 10 to 24.
Frame frameOf(const AcGePoint2dArray& tops, const AcGePoint2dArray& ground) {
  Frame f{tops[0].x, tops[0].x, tops[0].y, tops[0].y};
  for (const AcGePoint2dArray* list : {&tops, &ground}) {
    for (const AcGePoint2d& p : *list) {
      f.minD = std::min(f.minD, p.x);
      f.maxD = std::max(f.maxD, p.x);
      f.minE = std::min(f.minE, p.y);
      f.maxE = std::max(f.maxE, p.y);
    }
  }
  f.minE -= kMargin;
  f.maxE += kMargin;
  return f;
}

CString format(const wchar_t* form, double value) {
  CString s;
  s.Format(form, value);
  return s;
}

AcCmColor frameColour() {
  AcCmColor c;
  c.setColorIndex(kFrameColour);
  return c;
}

}  // namespace

// Each x is the running plan distance from the first pole: poles at (0, 0), (30, 40) and (30, 100)
// get 0, 50 and 110. Both lists hold one point for each pole in pole order, and the profile grips
// depend on that.
void PoleLine::M_GetSectionPts(AcGePoint2dArray& tops, AcGePoint2dArray& ground) const {
  tops.setLogicalLength(0);
  ground.setLogicalLength(0);
  double d = 0;
  for (std::size_t i = 0; i < m_poles.size(); ++i) {
    const AcGePoint3d& p = m_poles[i].position;
    if (i > 0) {
      const AcGePoint3d& q = m_poles[i - 1].position;
      d += std::hypot(p.x - q.x, p.y - q.y);
    }
    tops.append(AcGePoint2d(d, p.z + m_poles[i].height));
    ground.append(AcGePoint2d(d, p.z));
  }
}

// The qualified name is needed, since a plain makeLine would call this member again without end.
void PoleLine::makeLine(AcGiWorldDraw* draw, int count, const AcGePoint3d* points,
                        Adesk::UInt16 colour) const {
  plandb::makeLine(draw, count, points, colour);
}

// Distances are drawn at full size and elevations tenfold, both from m_sectpt. The early return
// for no poles protects frameOf, which reads the first top.
void PoleLine::M_MakeVertSection(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (m_poles.empty()) return;
  AcGePoint2dArray tops, ground;
  M_GetSectionPts(tops, ground);
  const Frame f = frameOf(tops, ground);
  // With m_sectpt at (100, 200), distance 50 and elevation 12 land on (150, 320).
  auto at = [&](double d, double e) {
    return AcGePoint3d(m_sectpt.x + d, m_sectpt.y + kPerMetre * e, 0);
  };
  const double yBot = m_sectpt.y + kPerMetre * f.minE, yTop = m_sectpt.y + kPerMetre * f.maxE;
  const double xL = m_sectpt.x + f.minD, xR = m_sectpt.x + f.maxD;

  AcGePoint3dArray topLine, groundLine;
  for (int i = 0; i < tops.length(); ++i) {
    topLine.append(at(tops[i].x, tops[i].y));
    groundLine.append(at(ground[i].x, ground[i].y));
  }
  makeLine(draw, topLine.length(), topLine.asArrayPtr(), kTopColour);
  makeLine(draw, groundLine.length(), groundLine.asArrayPtr(), kGroundColour);
  // During a drag only the two section lines are redrawn. The pointer is tested first because it
  // is null when exploding.
  if (draw && draw->isDragging()) return;

  const AcCmColor white = frameColour();
  auto line = [&](AcGePoint3d a, AcGePoint3d b) {
    const AcGePoint3d two[2] = {a, b};
    makeLine(draw, 2, two, kFrameColour);
  };
  auto text = [&](double x, double y, const CString& s, double height) {
    makeText(draw, AcGePoint3d(x, y, 0), s, height, 0, white, entities);
  };
  line(AcGePoint3d(xL, yBot, 0), AcGePoint3d(xR, yBot, 0));
  line(AcGePoint3d(xL, yTop, 0), AcGePoint3d(xR, yTop, 0));
  // Each pole gets a vertical across the whole frame, with its distance from the first pole
  // written below the bottom line.
  for (const AcGePoint2d& p : tops) {
    const double x = m_sectpt.x + p.x;
    line(AcGePoint3d(x, yTop, 0), AcGePoint3d(x, yBot, 0));
    text(x, yBot - 2 * kT, format(L"%.2f", p.x), kT);
  }
  // Marks the whole metres inside the frame: the casts cut off the fraction, so 10.3 to 24.6 gives
  // 11 to 24. The marks run 21 units out to the left of the frame.
  for (int k = static_cast<int>(f.minE) + 1; k <= static_cast<int>(f.maxE); ++k) {
    const double y = m_sectpt.y + kPerMetre * k;
    line(AcGePoint3d(xL, y, 0), AcGePoint3d(xL - 6 * kT, y, 0));
    text(xL - 6 * kT, y + 0.5 * kT, format(L"%.1f", k), kT);
  }
  text(xL - 4 * kT, yTop + 5 * kT, L"标高(m)", 2 * kT);
  text(xR + 2 * kT, yBot, L"距离(m)", 2 * kT);
  const CString title = m_name + L"纵断面图";
  // The text starts at its left end, so it is moved back by half its estimated width, counting
  // each character as wide as it is high. The note below is centred the same way.
  text((xL + xR) / 2 - 2.5 * kT * title.GetLength(), yBot - 15 * kT, title, 5 * kT);
  const CString note = profileNote();
  text((xL + xR) / 2 - kT * note.GetLength(), yTop + 5 * kT, note, 2 * kT);
}

// Yields the foot of each pole's vertical and the whole metres on the left edge. The frame and the
// loop bounds must match those of M_MakeVertSection, or the snaps would miss the drawn marks.
void PoleLine::M_getInterPoints(AcGePoint3dArray& points) const {
  if (m_poles.empty()) return;
  AcGePoint2dArray tops, ground;
  M_GetSectionPts(tops, ground);
  const Frame f = frameOf(tops, ground);
  for (const AcGePoint2d& p : tops)
    points.append(AcGePoint3d(m_sectpt.x + p.x, m_sectpt.y + kPerMetre * f.minE, 0));
  for (int k = static_cast<int>(f.minE) + 1; k <= static_cast<int>(f.maxE); ++k)
    points.append(AcGePoint3d(m_sectpt.x + f.minD, m_sectpt.y + kPerMetre * k, 0));
}

}  // namespace plandb
