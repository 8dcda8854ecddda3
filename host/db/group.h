// AcDbGroup: a named or anonymous set of entities kept in the drawing's group dictionary
// ("ACAD_GROUP"). Filed with the drawing and as the DXF GROUP object.
#pragma once

#include <string>
#include <vector>

#include "host/db/object.h"

class AcDbDictionary;

#define ACAD_GROUP_DICTIONARY L"ACAD_GROUP"

class AcDbGroup : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbGroup);
  explicit AcDbGroup(const wchar_t* description = nullptr, bool selectable = true);

  // The group's key in the group dictionary; empty while it is in none.
  std::wstring name() const;
  const wchar_t* description() const;
  Acad::ErrorStatus setDescription(const wchar_t* description);
  bool isSelectable() const { return readField(selectable_); }
  Acad::ErrorStatus setSelectable(bool selectable) { return writeField(selectable_, selectable); }
  // An anonymous group was filed under "*" and named by the host ("*A1", "*A2", ...).
  bool isAnonymous() const { return readField(anonymous_); }
  Acad::ErrorStatus setAnonymous() { return writeField(anonymous_, true); }

  // Appends an entity once; eAlreadyInGroup when it is there already.
  Acad::ErrorStatus append(AcDbObjectId entity);
  Acad::ErrorStatus remove(AcDbObjectId entity);
  bool has(AcDbObjectId entity) const;
  // The live entities, in the order they were appended.
  Adesk::UInt32 numEntities() const;
  Adesk::UInt32 allEntityIds(AcDbObjectIdArray& ids) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::wstring description_;
  bool selectable_ = true;
  bool anonymous_ = false;
  std::vector<AcDbObjectId> entities_;
};

// The drawing's group dictionary, made when missing.
Acad::ErrorStatus acdbGetGroupDictionary(AcDbDatabase* db, AcDbDictionary*& dict,
                                         AcDb::OpenMode mode);
// The groups of the drawing that hold the entity.
AcDbObjectIdArray acdbGroupsOf(AcDbDatabase* db, AcDbObjectId entity);
