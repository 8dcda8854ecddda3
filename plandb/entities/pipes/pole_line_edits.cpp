// The pole edits the pipeline commands call: break, reverse, insert, delete, span length and
// slope, rescaling.
#include <algorithm>
#include <cmath>

#include "plandb/entities/pipes/pole_line.h"
#include "plandb/helpers/points.h"

namespace plandb {

namespace {

constexpr double kOnSpan = 0.001;  // how far d1 + d2 may differ from the span's length
constexpr double kNearPole = 2.0;  // no pole is inserted this near an end of its span
// Factors for setScale's absolute mode: a size of 3.5 gives a line width of 0.8 and a linetype
// scale of 6.
constexpr double kWidthPerSize = 0.8 / 3.5;
constexpr double kScalePerSize = 6.0 / 3.5;

}  // namespace

// The pole at index stays in either half, so two copies broken with different modes still meet
// there. Of five poles, index 2 keeps 0 to 2 in mode 1 and 2 to 4 otherwise. End poles are
// refused, as one half would have no span.
int PoleLine::M_Break(int index, int mode) {
  assertWriteEnabled();
  const int n = static_cast<int>(m_poles.size());
  if (index <= 0 || index >= n - 1) return 0;
  if (mode == 1)
    m_poles.erase(m_poles.begin() + index + 1, m_poles.end());
  else
    m_poles.erase(m_poles.begin(), m_poles.begin() + index);
  return 1;
}

// Trades positions only; number, height and label values stay with their index. The middle pole of
// an odd count does not move.
void PoleLine::M_Reverse() {
  assertWriteEnabled();
  const std::size_t n = m_poles.size();
  for (std::size_t i = 0; i < n / 2; ++i)
    std::swap(m_poles[i].position, m_poles[n - 1 - i].position);
}

int PoleLine::insertPt(const AcGePoint3d& point) {
  assertWriteEnabled();
  for (std::size_t i = 1; i < m_poles.size(); ++i) {
    const LinePole& a = m_poles[i - 1];
    const LinePole& b = m_poles[i];
    const double d1 = M_PlanDistance(point, a.position);
    const double d2 = M_PlanDistance(point, b.position);
    const double d = M_PlanDistance(a.position, b.position);
    // The sum test lets a point lie slightly off the span: at the middle of a 10 long span, 0.05
    // aside adds about 0.0005 and passes, 0.1 adds about 0.002 and fails.
    if (std::fabs(d1 + d2 - d) >= kOnSpan || d1 <= kNearPole || d2 <= kNearPole) continue;
    const double t = d1 / (d1 + d2);
    LinePole pole;
    pole.number = static_cast<Adesk::UInt16>(i + 1);
    // Plan x and y are the point's own; ground and height are interpolated. At 4 along a span of
    // 10, t is 0.4, so ground from 100 to 105 gives 102.
    pole.position = AcGePoint3d(point.x, point.y, a.position.z + t * (b.position.z - a.position.z));
    pole.height = a.height + t * (b.height - a.height);
    pole.labelDist = d2 / 2;
    pole.labelOffset = a.labelOffset;
    // Both labels go to the middle of their new spans, here 2 and 3. This precedes the insert,
    // which may reallocate the poles and leave a and b dangling.
    m_poles[i - 1].labelDist = d1 / 2;
    m_poles.insert(m_poles.begin() + static_cast<long>(i), pole);
    return 1;
  }
  return 0;
}

int PoleLine::delPoint(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(m_poles.size())) return 0;
  m_poles.erase(m_poles.begin() + index);
  return 1;
}

// Moves only the pole at index, along the span's plan direction and with its z kept, so the next
// span changes too. From (0,0) to (3,4), length 10 gives (6,8). Poles at the same plan point give
// angle 0, hence a move along x.
int PoleLine::setPipeLen(int index, double length) {
  assertWriteEnabled();
  if (index <= 0 || index >= static_cast<int>(m_poles.size())) return 0;
  const AcGePoint3d& from = m_poles[index - 1].position;
  AcGePoint3d& to = m_poles[index].position;
  const double a = std::atan2(to.y - from.y, to.x - from.x);
  to.x = from.x + length * std::cos(a);
  to.y = from.y + length * std::sin(a);
  return 1;
}

// Slope is in thousandths of the plan length: 50 at slope 4 sets the height 0.2 below the previous
// pole's. Poles further on keep their heights.
int PoleLine::setPipePodu(int index, int, double slope) {
  assertWriteEnabled();
  if (slope <= 0 || index <= 0 || index >= static_cast<int>(m_poles.size())) return 0;
  const double a = M_PlanDistance(m_poles[index - 1].position, m_poles[index].position);
  if (a <= 0) return 0;
  m_poles[index].height = m_poles[index - 1].height - a * slope * 0.001;
  return 1;
}

// Mode 1 multiplies the present sizes by x; any other mode sets them from x as the text height.
// The members are written directly, so overrides of the virtual setters are not run. An x of 0 or
// less changes nothing yet still returns eOk.
Acad::ErrorStatus PoleLine::setScale(int mode, double x) {
  assertWriteEnabled();
  if (x <= 0) return Acad::eOk;
  if (mode == 1) {
    for (LinePole& pole : m_poles) pole.labelOffset *= x;
    m_texthgt *= x;
    m_linewith *= x;
    m_lnscale *= x;
    return Acad::eOk;
  }
  for (LinePole& pole : m_poles) pole.labelOffset = x;
  m_texthgt = x;
  m_linewith = kWidthPerSize * x;
  m_lnscale = kScalePerSize * x;
  return Acad::eOk;
}

}  // namespace plandb
