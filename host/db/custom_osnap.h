// Custom object snaps that modules add: a mode names its keywords and the protocol class whose
// objects give an entity class's snap points; the manager keeps the modes and which are on.
// The host's object-snap engine asks the manager for the points of the active modes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/db/entity.h"

class AcGiGlyph;

// Gives the snap points of one entity class for a custom mode; modules derive their own.
class AcDbCustomOsnapInfo : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbCustomOsnapInfo);
  // The base gives no points.
  virtual Acad::ErrorStatus getOsnapInfo(AcDbEntity* pickedObject, std::intptr_t gsSelectionMark,
                                         const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                         const AcGeMatrix3d& viewXform,
                                         AcGePoint3dArray& snapPoints, AcDbIntArray& geomIdsForPts);
};

class AcDbCustomOsnapMode {
 public:
  virtual ~AcDbCustomOsnapMode() = default;
  // The keyword of the mode ("Pxa") and its global form ("_Pxa").
  virtual const wchar_t* localModeString() const = 0;
  virtual const wchar_t* globalModeString() const = 0;
  // The class (derived from AcDbCustomOsnapInfo) whose objects give the mode's points.
  virtual const AcRxClass* entityOsnapClass() const = 0;
  // The marker drawn at a snap point; null for the host's own.
  virtual AcGiGlyph* glyph() const = 0;
  virtual const wchar_t* tooltipString() const = 0;
};

class AcDbCustomOsnapManager {
 public:
  // eDuplicateKey when a mode of either keyword is there already; eInvalidInput for null.
  Acad::ErrorStatus addCustomOsnapMode(AcDbCustomOsnapMode* mode);
  // eKeyNotFound when the mode was not added.
  Acad::ErrorStatus removeCustomOsnapMode(AcDbCustomOsnapMode* mode);
  // By either keyword, without regard to case; eKeyNotFound for a keyword no mode has.
  Acad::ErrorStatus activateOsnapMode(const wchar_t* modeString);
  Acad::ErrorStatus deactivateOsnapMode(const wchar_t* modeString);
  bool modeIsActive(const wchar_t* modeString) const;
  const std::vector<AcDbCustomOsnapMode*>& modes() const { return modes_; }

  // The object of a mode's protocol class that gives the points of an entity class and the
  // classes below it (the manager does not own it); null removes it.
  Acad::ErrorStatus setOsnapInfo(const AcDbCustomOsnapMode* mode, const AcRxClass* entityClass,
                                 AcDbCustomOsnapInfo* info);
  // The points of the active modes for the entity, from the info of its class or the nearest
  // class above it.
  Acad::ErrorStatus getOsnapPoints(AcDbEntity* entity, std::intptr_t gsSelectionMark,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const;

 private:
  AcDbCustomOsnapMode* find(const wchar_t* modeString) const;

  std::vector<AcDbCustomOsnapMode*> modes_;
  std::vector<const AcDbCustomOsnapMode*> active_;
  std::map<std::pair<const AcDbCustomOsnapMode*, const AcRxClass*>, AcDbCustomOsnapInfo*> infos_;
};

// The host's one manager.
AcDbCustomOsnapManager* acdbCustomOsnapManager();
