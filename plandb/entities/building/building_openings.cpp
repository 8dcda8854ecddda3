// Window openings: added, numbered per segment, changed and deleted alone or on every floor,
// and the default layout of the outer outline.
#include "plandb/entities/building/building.h"

namespace plandb {

namespace {

// Keeps the window openings as a flat list with one record per window and floor. Outline, segment
// and number together identify a window, and its records on different floors share them, which
// lets a change or deletion reach either one floor or the whole column. Callers address records by
// position in m_holes, so a position holds good only until a deletion. The default layout puts one
// window on each long enough segment of the first outline, on each floor.
constexpr double kShortestWalled = 1.0;  // a segment this long or shorter gets no window
constexpr double kStraightHeight = 1.5;
constexpr double kArcHeight = 2.0;
constexpr double kDefaultSill = 0.8;

// The floor is left out of the comparison on purpose: records that differ just in floor are one
// window.
bool sameWindow(const BuildingEntity::HoleParm& a, const BuildingEntity::HoleParm& b) {
  return a.outline == b.outline && a.segment == b.segment && a.number == b.number;
}

}  // namespace

// The keys are narrowed to 16 bits without a check, so 65536 would be stored as 0; callers must
// pass values from 0 to 65535.
void BuildingEntity::addHoleParm(int outline, int segment, int number, int floor, double start,
                                 double width, double height, double sill) {
  assertWriteEnabled();
  HoleParm hole;
  hole.outline = static_cast<Adesk::UInt16>(outline);
  hole.segment = static_cast<Adesk::UInt16>(segment);
  hole.number = static_cast<Adesk::UInt16>(number);
  hole.floor = static_cast<Adesk::UInt16>(floor);
  hole.start = start;
  hole.width = width;
  hole.height = height;
  hole.sill = sill;
  m_holes.push_back(hole);
}

// A new window takes the highest number on its segment plus one, or 1 if there is none: with 1 and
// 3 present it gets 4. The number is found once, before adding, so the records of each floor share
// it.
void BuildingEntity::M_AddHoleParm(int allFloors, int outline, int segment, double start,
                                   double width, double height, double sill) {
  assertWriteEnabled();
  int number = 1;
  for (const HoleParm& hole : m_holes)
    if (hole.outline == outline && hole.segment == segment && hole.number + 1 > number)
      number = hole.number + 1;
  // A single window goes to floor 0, even when the building has no floors; the loop below then
  // adds nothing.
  if (!allFloors) {
    addHoleParm(outline, segment, number, 0, start, width, height, sill);
    return;
  }
  for (int f = 0; f < floorCount(); ++f)
    addHoleParm(outline, segment, number, f, start, width, height, sill);
}

// Rewrites position and size but not the keys, so the window keeps its identity. With the switch
// on, the change reaches its records on the other floors too; a bad index returns 0.
int BuildingEntity::M_SetHoleParm(int sameWindowSwitch, int index, double start, double width,
                                  double height, double sill) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(m_holes.size())) return 0;
  const HoleParm chosen = m_holes[index];
  for (int i = static_cast<int>(m_holes.size()) - 1; i >= 0; --i) {
    HoleParm& hole = m_holes[i];
    if (sameWindowSwitch ? !sameWindow(hole, chosen) : i != index) continue;
    hole.start = start;
    hole.width = width;
    hole.height = height;
    hole.sill = sill;
  }
  return 1;
}

int BuildingEntity::M_GetHoleParm(int index, double& start, double& width, double& height,
                                  double& sill) const {
  Adesk::UInt16 outline = 0, segment = 0, number = 0, floor = 0;
  return M_GetHoleParm(index, outline, segment, number, floor, start, width, height, sill);
}

int BuildingEntity::M_GetHoleParm(int index, Adesk::UInt16& outline, Adesk::UInt16& segment,
                                  Adesk::UInt16& number, Adesk::UInt16& floor, double& start,
                                  double& width, double& height, double& sill) const {
  assertReadEnabled();
  // On a bad index the output arguments keep the values the caller gave them.
  if (index < 0 || index >= static_cast<int>(m_holes.size())) return 0;
  const HoleParm& hole = m_holes[index];
  outline = hole.outline;
  segment = hole.segment;
  number = hole.number;
  floor = hole.floor;
  start = hole.start;
  width = hole.width;
  height = hole.height;
  sill = hole.sill;
  return 1;
}

int BuildingEntity::M_DelSingleHole(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(m_holes.size())) return 0;
  // Later records move down by one, so indexes the caller holds beyond this one must be read
  // again.
  m_holes.erase(m_holes.begin() + index);
  return 1;
}

int BuildingEntity::M_DelMulHole(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(m_holes.size())) return 0;
  // A copy, because erasing shifts the records and a reference would come to name another window.
  const HoleParm chosen = m_holes[index];
  // Runs backwards so that an erase shifts only records already checked. Going forwards, with
  // records 2 and 3 both matching, erasing 2 would move 3 into its place and the loop would step
  // past it.
  for (int i = static_cast<int>(m_holes.size()) - 1; i >= 0; --i)
    if (sameWindow(m_holes[i], chosen)) m_holes.erase(m_holes.begin() + i);
  return 1;
}

int BuildingEntity::M_DelAllHoles() {
  assertWriteEnabled();
  m_holes.clear();
  return 1;
}

// Appends to the records already there, so a caller wanting just the default layout clears them
// with M_DelAllHoles first. Without a first outline it does nothing.
void BuildingEntity::setDefaultHoles() {
  assertWriteEnabled();
  const AcDbPolyline* outline = outlineAt(0);
  if (!outline) return;
  for (unsigned k = 0; k < outline->numVerts(); ++k) {
    double length = 0, height = 0;
    if (outline->segType(k) == AcDbPolyline::kLine) {
      AcGeLineSeg3d line;
      outline->getLineSegAt(k, line);
      length = line.length();
      height = kStraightHeight;
    } else if (outline->segType(k) == AcDbPolyline::kArc) {
      AcGeCircArc3d arc;
      outline->getArcSegAt(k, arc);
      // The length runs along the curve, not the chord, so start and width are measured along the
      // arc.
      length = arc.length();
      height = kArcHeight;
    } else {
      continue;
    }
    if (length <= kShortestWalled) continue;
    // The window takes the middle half of the segment: on a length of 8 it starts at 2 and is 4
    // wide, leaving 2 on either side. These windows have number 0, while M_AddHoleParm starts at
    // 1, so the two don't mix.
    for (int f = 0; f < floorCount(); ++f)
      addHoleParm(0, static_cast<int>(k), 0, f, 0.25 * length, 0.5 * length, height, kDefaultSill);
  }
}

}  // namespace plandb
