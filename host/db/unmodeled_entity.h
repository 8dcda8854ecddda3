// AcDbUnmodeledEntity: an entity of a DXF kind the host does not model (3DSOLID, BODY, MESH,
// SURFACE, proxies, any unknown name), kept with its groups as read so that DXFOUT writes it
// back and no entity of a file is lost. It shows the box of the points its groups give.
#pragma once

#include <string>

#include "host/db/entity.h"
#include "host/db/kept_groups.h"

class AcDbUnmodeledEntity : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbUnmodeledEntity);
  AcDbUnmodeledEntity() = default;
  explicit AcDbUnmodeledEntity(const wchar_t* dxfName) : dxfName_(dxfName) {}
  ~AcDbUnmodeledEntity() override;

  // The DXF name it was read with ("3DSOLID").
  const std::wstring& dxfName() const { return dxfName_; }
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
  DxfKeptGroups groups_;
};
