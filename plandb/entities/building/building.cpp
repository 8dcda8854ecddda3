/*
 * Holds the plain bookkeeping of a building: releasing its polylines, reporting list sizes and
 * working out floor levels. The count methods check read access, then return 1 with the size in
 * the argument; the floor and outline helpers make no such check and leave access to their
 * callers.
 */
#include "plandb/entities/building/building.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcDbPxaBuild)
PXA_RX_DEFINE_DESC(AcdbPxaxgBuild)

namespace plandb {

BuildingEntity::BuildingEntity() = default;

BuildingEntity::~BuildingEntity() { RemoveAllPlines(); }

// Tries the planning class first, then the site-plan class; an object of neither kind gives the
// null of the second cast.
BuildingEntity* BuildingEntity::cast(const AcRxObject* obj) {
  if (auto* planning = AcDbPxaBuild::cast(obj)) return planning;
  return AcdbPxaxgBuild::cast(obj);
}

// Clearing the vectors deletes the polylines, since they own them through unique_ptr; pointers
// from outlineAt dangle afterwards. Windows in m_holes are kept.
void BuildingEntity::RemoveAllPlines() {
  m_plines.clear();
  m_xtPlines.clear();
  m_roofPlines.clear();
  m_balconys.clear();
}

int BuildingEntity::M_GetPlineCounts(int& count) const {
  assertReadEnabled();
  count = static_cast<int>(m_plines.size());
  return 1;
}

int BuildingEntity::M_GetHoleCounts(int& count) const {
  assertReadEnabled();
  count = static_cast<int>(m_holes.size());
  return 1;
}

int BuildingEntity::M_GetBalconyCounts(int& count) const {
  assertReadEnabled();
  count = static_cast<int>(m_balconys.size());
  return 1;
}

int BuildingEntity::M_GetXtPlinesCounts(int& count) const {
  assertReadEnabled();
  count = static_cast<int>(m_xtPlines.size());
  return 1;
}

int BuildingEntity::M_GetRoofPlineCounts(int& count) const {
  assertReadEnabled();
  count = static_cast<int>(m_roofPlines.size());
  return 1;
}

Acad::ErrorStatus BuildingEntity::getData(int&, double&, Adesk::UInt32&, CString&) const {
  assertReadEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus BuildingEntity::setData(int, double, Adesk::UInt32, CString) {
  assertWriteEnabled();
  return Acad::eOk;
}

double BuildingEntity::totalFloorHeight() const {
  double h = 0;
  for (double floor : m_floorhgts) h += floor;
  return h;
}

// With elevation 10, parkhgt 2 and heights 4, 3, 3, floor 2 lies at 10 + 2 + 4 + 3 = 19. A floor
// past the top gives the level above the last one, here 22; zero or less gives the base, 12.
double BuildingEntity::floorLevel(int floor) const {
  double level = m_elev + m_parkhgt;
  for (int f = 0; f < floor && f < floorCount(); ++f) level += m_floorhgts[f];
  return level;
}

const AcDbPolyline* BuildingEntity::outlineAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_plines.size())) return nullptr;
  return m_plines[index].get();
}

}  // namespace plandb
