// Balconies: one record per balcony and floor, made in groups, changed and deleted by group.
#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"

namespace plandb {

namespace {

// Starting values for the records made by addMulBalconyplines; setBalconyParms can change both
// later.
constexpr double kGroupParapet = 1.0;
constexpr double kGroupAreaFactor = 0.5;

}  // namespace

// Returns 1 when a record was appended. Each point needs its own bulge, and with unequal lists or
// fewer than two points the list stays as it was and 0 comes back.
int BuildingEntity::addBalconyplines(int group, int floor, double height, double offset,
                                     double areaFactor, AcGePoint2dArray points,
                                     AcGeDoubleArray bulges) {
  assertWriteEnabled();
  if (points.length() != bulges.length() || points.length() < 2) return 0;
  BalconyParm balcony;
  balcony.outline = building::newPolyline(points, bulges, true);
  // Group and floor are kept in 16 bits, so both must lie between 0 and 65535 to come back
  // unchanged.
  balcony.group = static_cast<Adesk::UInt16>(group);
  balcony.floor = static_cast<Adesk::UInt16>(floor);
  balcony.height = height;
  balcony.offset = offset;
  balcony.areaFactor = areaFactor;
  m_balconys.push_back(std::move(balcony));
  return 1;
}

int BuildingEntity::addMulBalconyplines(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  // Taken before the loop, so that all the new records share one number. With 3 records present
  // and 6 floors, group 3 gets five records, for floors 1 to 5; floor 0 gets none.
  const int group = static_cast<int>(m_balconys.size());
  int added = 0;
  for (int f = 1; f < floorCount(); ++f)
    added |= addBalconyplines(group, f, kGroupParapet, 0.0, kGroupAreaFactor, points, bulges);
  return added;
}

int BuildingEntity::getBalconyplines(int index, int& group, int& floor, double& height,
                                     double& offset, double& areaFactor, AcGePoint2dArray& points,
                                     AcGeDoubleArray& bulges) const {
  // This call also checks the index, so it must come before the list is accessed below.
  if (!getBalconyParms(index, group, floor, height, offset, areaFactor)) return 0;
  return getPlinePts(m_balconys[index].outline.get(), points, bulges);
}

// On an index out of range the result is 0 and the output arguments keep their values.
int BuildingEntity::getBalconyParms(int index, int& group, int& floor, double& height,
                                    double& offset, double& areaFactor) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(m_balconys.size())) return 0;
  const BalconyParm& balcony = m_balconys[index];
  group = balcony.group;
  floor = balcony.floor;
  height = balcony.height;
  offset = balcony.offset;
  areaFactor = balcony.areaFactor;
  return 1;
}

int BuildingEntity::setBalconyParms(int group, int floor, double height, double offset,
                                    double areaFactor, int mode) {
  assertWriteEnabled();
  int changed = 0;
  for (BalconyParm& balcony : m_balconys) {
    // Mode 2 takes every record and ignores group and floor, mode 1 ignores the floor, mode 0
    // needs both to match. Another mode chooses nothing, and the result is 0.
    const bool chosen = mode == 2 || (mode == 1 && balcony.group == group) ||
                        (mode == 0 && balcony.group == group && balcony.floor == floor);
    if (!chosen) continue;
    balcony.height = height;
    balcony.offset = offset;
    balcony.areaFactor = areaFactor;
    changed = 1;
  }
  return changed;
}

int BuildingEntity::delBalconyParms(int group, int floor, int mode) {
  assertWriteEnabled();
  switch (mode) {
    // Returns 1 even if the list was already empty.
    case 2: m_balconys.clear(); return 1;
    case 1: {
      int deleted = 0;
      // Runs backwards because erasing moves the later records down: after record 4 is erased, the
      // old record 5 takes its place, and that one has been checked already.
      for (int i = static_cast<int>(m_balconys.size()) - 1; i >= 0; --i) {
        if (m_balconys[i].group != group) continue;
        m_balconys.erase(m_balconys.begin() + i);
        deleted = 1;
      }
      return deleted;
    }
    case 0:
      for (auto it = m_balconys.begin(); it != m_balconys.end(); ++it) {
        if (it->group != group || it->floor != floor) continue;
        // Erasing invalidates the iterator, so the loop must be left at once; only the first match
        // is deleted.
        m_balconys.erase(it);
        return 1;
      }
      return 0;
    default: return 0;
  }
}

}  // namespace plandb
