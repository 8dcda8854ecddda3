// AcDbUnmodeledEntity: an entity of a DXF kind the host does not model (3DSOLID, BODY, MESH,
// SURFACE, proxies, any unknown name), kept with its groups as read so that DXFOUT writes it
// back and no entity of a file is lost. It shows the proxy graphics its groups carry, or else the
// box of the points its groups give. AcDbUnmodeledObject keeps an object of a class no module
// loaded has the same way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/db/entity.h"
#include "host/db/kept_groups.h"

// The record of the DXF CLASSES section that told a class kept as read.
struct AcDbDxfClassRecord {
  std::wstring name;            // 2, the class's name
  std::wstring appName;         // 3
  Adesk::Int32 proxyFlags = 0;  // 90
  Adesk::Int16 wasAProxy = 0;   // 280
  Adesk::Int16 isEntity = 0;    // 281

  bool operator==(const AcDbDxfClassRecord&) const = default;
};

class AcDbUnmodeledEntity : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbUnmodeledEntity);
  AcDbUnmodeledEntity() = default;
  explicit AcDbUnmodeledEntity(const wchar_t* dxfName) : dxfName_(dxfName) {}
  ~AcDbUnmodeledEntity() override;

  // The DXF name it was read with ("3DSOLID").
  const std::wstring& dxfName() const { return dxfName_; }
  // The CLASSES record of its kind, when the file had one.
  const std::optional<AcDbDxfClassRecord>& classRecord() const { return class_; }
  void setClassRecord(AcDbDxfClassRecord record) { class_ = std::move(record); }
  // Its own groups as read: those after the entity's common ones, subclass markers included.
  const resbuf* groups() const { return groups_.get(); }
  // The object a reference group of its groups names (null for another group).
  AcDbObjectId reference(const resbuf& group) const { return groups_.reference(group); }
  // The box of the points its groups give; false when they give none.
  bool pointExtents(AcDbExtents& extents) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // Its groups to change in place (a kind that knows what they mean moves them).
  resbuf* groupsToChange() { return groups_.toChange(); }
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Its groups cannot follow a change of place: a kept entity stays where it is.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  std::wstring dxfName_;
  std::optional<AcDbDxfClassRecord> class_;
  DxfKeptGroups groups_;
};

class AcDbUnmodeledObject : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbUnmodeledObject);
  AcDbUnmodeledObject() = default;
  explicit AcDbUnmodeledObject(const wchar_t* dxfName) : dxfName_(dxfName) {}
  ~AcDbUnmodeledObject() override;

  const std::wstring& dxfName() const { return dxfName_; }
  const std::optional<AcDbDxfClassRecord>& classRecord() const { return class_; }
  void setClassRecord(AcDbDxfClassRecord record) { class_ = std::move(record); }
  const resbuf* groups() const { return groups_.get(); }
  AcDbObjectId reference(const resbuf& group) const { return groups_.reference(group); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::wstring dxfName_;
  std::optional<AcDbDxfClassRecord> class_;
  DxfKeptGroups groups_;
};

// The DXF name and CLASSES record of an object kept as read; false for any other object.
bool acdbKeptClassOf(const AcDbObject* object, std::wstring& dxfName,
                     const std::optional<AcDbDxfClassRecord>*& record);
// The objects that the groups of an object kept as read own (group 360); none for another object.
std::vector<AcDbObjectId> acdbKeptOwnedIds(const AcDbObject* object);
