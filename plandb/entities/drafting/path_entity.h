// What the drafting entities drawn along an embedded path share: the path answers grips, stretch,
// extents, snaps and intersections and moves with the entity.
#pragma once

#include "plandb/entities/drafting/drafting_entity.h"

namespace plandb {

// Makes an entity behave geometrically like one object embedded in it. A derived class supplies
// that object through the two path() overloads, and the overrides below forward transforms, grips,
// stretch points, extents, snaps and intersections to it. path() returns a reference, so the
// object has to exist for as long as the entity does, which a plain data member ensures.
class PLANDB_API PathEntity : public DraftingEntity {
 protected:
  // The embedded path.
  virtual AcDbEntity& path() = 0;
  // Used by the const queries. It must return the same object as the overload above, or grips
  // would be listed from one object and moved on another.
  virtual const AcDbEntity& path() const = 0;

  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // Takes indices into the list that subGetGripPoints fills, so a class overriding one of the two
  // should override both.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     const AcGePlane& projPlane, AcGePoint3dArray& points,
                                     std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
};

}  // namespace plandb
