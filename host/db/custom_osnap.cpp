/*
 * Keeps the custom object-snap modes that modules register and gathers their snap points for a
 * picked entity. A mode is added first, then given info objects per entity class and switched on
 * by keyword; a query walks the active modes and asks the nearest info up the entity's class
 * chain. The containers share raw mode pointers that the manager does not own, so a mode must be
 * removed here before it is deleted.
 */
#include "host/db/custom_osnap.h"

#include <algorithm>
#include <cwctype>

#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbCustomOsnapInfo, AcRxObject, 0, 0, 0, L"", nullptr)

namespace {
// A null matches nothing, not even another null. The final comparison holds only when both strings
// end together, so "Px" does not match "Pxa", while "pxa" does.
bool sameKeyword(const wchar_t* a, const wchar_t* b) {
  if (!a || !b) return false;
  for (; *a && *b; ++a, ++b)
    if (std::towupper(*a) != std::towupper(*b)) return false;
  return *a == *b;
}
}  // namespace

Acad::ErrorStatus AcDbCustomOsnapInfo::getOsnapInfo(AcDbEntity*, std::intptr_t, const AcGePoint3d&,
                                                    const AcGePoint3d&, const AcGeMatrix3d&,
                                                    AcGePoint3dArray&, AcDbIntArray&) {
  return Acad::eOk;
}

AcDbCustomOsnapMode* AcDbCustomOsnapManager::find(const wchar_t* modeString) const {
  for (AcDbCustomOsnapMode* mode : modes_)
    if (sameKeyword(mode->localModeString(), modeString) ||
        sameKeyword(mode->globalModeString(), modeString))
      return mode;
  return nullptr;
}

Acad::ErrorStatus AcDbCustomOsnapManager::addCustomOsnapMode(AcDbCustomOsnapMode* mode) {
  if (!mode) return Acad::eInvalidInput;
  // Each new keyword is compared with both keywords of the modes present, so a local keyword
  // cannot repeat another mode's global one. Adding the same mode twice also ends here.
  if (find(mode->localModeString()) || find(mode->globalModeString())) return Acad::eDuplicateKey;
  modes_.push_back(mode);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCustomOsnapManager::removeCustomOsnapMode(AcDbCustomOsnapMode* mode) {
  auto at = std::find(modes_.begin(), modes_.end(), mode);
  if (at == modes_.end()) return Acad::eKeyNotFound;
  modes_.erase(at);
  std::erase(active_, mode);
  // Infos are keyed by the mode's address; left behind, they would pass to a later mode allocated
  // at the same address.
  std::erase_if(infos_, [mode](const auto& entry) { return entry.first.first == mode; });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCustomOsnapManager::activateOsnapMode(const wchar_t* modeString) {
  AcDbCustomOsnapMode* mode = find(modeString);
  if (!mode) return Acad::eKeyNotFound;
  if (std::find(active_.begin(), active_.end(), mode) == active_.end()) active_.push_back(mode);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCustomOsnapManager::deactivateOsnapMode(const wchar_t* modeString) {
  AcDbCustomOsnapMode* mode = find(modeString);
  if (!mode) return Acad::eKeyNotFound;
  std::erase(active_, mode);
  return Acad::eOk;
}

bool AcDbCustomOsnapManager::modeIsActive(const wchar_t* modeString) const {
  AcDbCustomOsnapMode* mode = find(modeString);
  return mode && std::find(active_.begin(), active_.end(), mode) != active_.end();
}

Acad::ErrorStatus AcDbCustomOsnapManager::setOsnapInfo(const AcDbCustomOsnapMode* mode,
                                                       const AcRxClass* entityClass,
                                                       AcDbCustomOsnapInfo* info) {
  if (!mode || !entityClass || std::find(modes_.begin(), modes_.end(), mode) == modes_.end())
    return Acad::eInvalidInput;
  if (info && mode->entityOsnapClass() && !info->isKindOf(mode->entityOsnapClass()))
    return Acad::eWrongObjectType;
  if (info)
    infos_[{mode, entityClass}] = info;
  else
    infos_.erase({mode, entityClass});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCustomOsnapManager::getOsnapPoints(
    AcDbEntity* entity, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  if (!entity) return Acad::eNullObjectPointer;
  for (const AcDbCustomOsnapMode* mode : active_) {
    // The climb starts at the entity's own class, so an info set there hides one set on a base
    // class.
    for (const AcRxClass* cls = entity->isA(); cls; cls = cls->myParent()) {
      auto found = infos_.find({mode, cls});
      if (found == infos_.end()) continue;
      // An error also ends the query for the remaining modes; points already gathered stay in the
      // arrays.
      if (Acad::ErrorStatus es = found->second->getOsnapInfo(
              entity, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
          es != Acad::eOk)
        return es;
      break;
    }
  }
  return Acad::eOk;
}

AcDbCustomOsnapManager* acdbCustomOsnapManager() {
  static AcDbCustomOsnapManager manager;
  return &manager;
}
