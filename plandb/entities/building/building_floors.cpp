// The number of floors with the windows and balconies that follow it, the label position and the
// roof faces.
#include <algorithm>

#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"

namespace plandb {

namespace {

// Changes the floor count together with the windows and balconies tied to those floors, places the
// label, and stores the slope, roof and structure faces. Growing copies the top floor upwards,
// while shrinking drops the openings above the new top, so their floor indexes stay in step with
// m_floorhgts. A slope set is wound one way by setAntiClockWise as it is stored. The face getters
// fill the caller's arrays, and the setters and deleters need the entity open for writing.
constexpr double kLabelLeft = 3.75;  // text heights left of the corner (5 characters of 0.75)
constexpr double kLabelDown = 1.75;  // text heights below it

}  // namespace

// Floors count from 0. An unchanged count, a count of zero or less, or a building without floors
// returns eOk and changes nothing; with no floors there is no top floor to copy.
Acad::ErrorStatus BuildingEntity::setFloors(int floors) {
  assertWriteEnabled();
  const int current = floorCount();
  if (floors == current || current == 0 || floors <= 0) return Acad::eOk;
  if (floors < current) {
    m_floorhgts.setLogicalLength(floors);
    // Going from 5 floors to 3 keeps indexes 0 to 2; a record left on floor 3 or 4 would name a
    // height that is gone.
    std::erase_if(m_holes, [&](const HoleParm& hole) { return hole.floor >= floors; });
    std::erase_if(m_balconys, [&](const BalconyParm& b) { return b.floor >= floors; });
    return Acad::eOk;
  }
  const int top = current - 1;
  // A negative top height is passed on to the new floors as 0.
  const double topHeight = std::max(m_floorhgts[top], 0.0);
  for (int f = current; f < floors; ++f) m_floorhgts.append(topHeight);

  const std::size_t holes = m_holes.size();
  for (std::size_t i = 0; i < holes; ++i) {
    if (m_holes[i].floor != top) continue;
    for (int f = current; f < floors; ++f) {
      // Copied by value because push_back may move the vector's storage. Going from 3 floors to 5,
      // a window on floor 2 gains copies on 3 and 4 that keep its outline, segment and number, so
      // sameWindow still groups them.
      HoleParm copy = m_holes[i];
      copy.floor = static_cast<Adesk::UInt16>(f);
      copy.flag = 0;
      m_holes.push_back(copy);
    }
  }
  const int balconies = static_cast<int>(m_balconys.size());
  for (int i = 0; i < balconies; ++i) {
    if (m_balconys[i].floor != top) continue;
    int group = 0, floor = 0;
    double height = 0, offset = 0, factor = 0;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (!getBalconyplines(i, group, floor, height, offset, factor, points, bulges)) continue;
    // Each copy makes a group of its own.
    for (int f = current; f < floors; ++f)
      addBalconyplines(static_cast<int>(m_balconys.size()), f, height, offset, factor, points,
                       bulges);
  }
  return Acad::eOk;
}

// The corner is the point with the largest x + y, the first one on a tie. With a text height of
// 2.5 and the corner at (100, 50), the label lands at (90.625, 45.625), at z 0.
Acad::ErrorStatus BuildingEntity::setTxtpoint(AcGePoint2dArray points) {
  assertWriteEnabled();
  if (points.isEmpty()) return Acad::eOk;
  const AcGePoint2d* corner = &points.first();
  for (const AcGePoint2d& p : points)
    if (p.x + p.y > corner->x + corner->y) corner = &p;
  m_txtpt = AcGePoint3d(corner->x - kLabelLeft * m_txthgt, corner->y - kLabelDown * m_txthgt, 0);
  return Acad::eOk;
}

// --- faces ---

int BuildingEntity::addSlopeFaces(AcGePoint3dArray points3d, AcGePoint2dArray points2d,
                                  AcGeIntArray faces) {
  assertWriteEnabled();
  // The smallest face list is a count and three indices, so 4 entries. Shorter input returns 0 and
  // the earlier set stays.
  if (points3d.length() < 3 || faces.length() < 4) return 0;
  m_slopeFaces.points = std::move(points3d);
  m_slopeFaces.points2d = std::move(points2d);
  m_slopeFaces.faces = std::move(faces);
  setAntiClockWise();
  return 1;
}

int BuildingEntity::getSlopeFaces(AcGePoint3dArray& points3d, AcGePoint2dArray& points2d,
                                  AcGeIntArray& faces) const {
  assertReadEnabled();
  points3d = m_slopeFaces.points;
  points2d = m_slopeFaces.points2d;
  faces = m_slopeFaces.faces;
  return 1;
}

int BuildingEntity::getRoofFaces(AcGePoint3dArray& points, AcGeIntArray& faces) const {
  assertReadEnabled();
  points = m_roofFaces.points;
  faces = m_roofFaces.faces;
  return 1;
}

int BuildingEntity::getStructFaces(AcGePoint3dArray& points, AcGeIntArray& faces) const {
  assertReadEnabled();
  points = m_structFaces.points;
  faces = m_structFaces.faces;
  return 1;
}

int BuildingEntity::delSlopeFaces() {
  assertWriteEnabled();
  // The empty set clears the 2D points along with the 3D points and the faces.
  m_slopeFaces = {};
  return 1;
}

int BuildingEntity::delRoofFaces() {
  assertWriteEnabled();
  m_roofFaces = {};
  return 1;
}

int BuildingEntity::delStructFaces() {
  assertWriteEnabled();
  m_structFaces = {};
  return 1;
}

int BuildingEntity::delRoofWallFaces() {
  assertWriteEnabled();
  m_roofWallFaces = {};
  return 1;
}

// Judges each face by its first three corners and reverses it when the test is negative. The
// caller must already have the entity open for writing, as this method does not assert it.
void BuildingEntity::setAntiClockWise() {
  const AcGePoint3dArray& points = m_slopeFaces.points;
  AcGeIntArray& faces = m_slopeFaces.faces;
  building::forEachLoop(faces, [&](int first, int count, int present) {
    // A face cut short by the list's end is left as it is.
    if (count < 3 || present < count) return;
    const int a = faces[first], b = faces[first + 1], c = faces[first + 2];
    // An index outside the point array leaves the face as it is, since its corners cannot be read.
    if (!points.isValid(a) || !points.isValid(b) || !points.isValid(c)) return;
    if (M_IsPtRightLine(points[a], points[b], points[c]) < 0)
      std::reverse(faces.begin() + first, faces.begin() + first + count);
  });
}

void BuildingEntity::M_Reverse3dFace() {
  assertWriteEnabled();
  // The slope set has a type of its own, so the cast gives the braced list one common pointer
  // type.
  for (building::FaceSet* set : {static_cast<building::FaceSet*>(&m_slopeFaces), &m_roofFaces,
                                 &m_roofWallFaces, &m_structFaces})
    M_ReverseFaces(set->faces);
}

}  // namespace plandb
