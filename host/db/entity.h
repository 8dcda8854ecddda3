// AcDbEntity: an object with graphics: layer, colour, linetype, lineweight, visibility,
// drawing, extents, transforms, grips, snaps and intersections.
#pragma once

#include <memory>

#include "host/db/adesk.h"
#include "host/db/dbdefs.h"
#include "host/db/extents.h"
#include "host/db/gripdata.h"
#include "host/db/object.h"
#include "host/db/subent.h"
#include "host/ge/gearrays.h"
#include "host/ge/matrix3d.h"
#include "host/gi/color.h"
#include "host/gi/drawable.h"
#include "host/gi/mapper.h"

class AcGePlane;
typedef AcArray<int> AcDbIntArray;
typedef AcArray<void*> AcDbVoidPtrArray;

namespace AcDb {
// Which release a drawing is saved for (the proxy graphics of saveAs).
enum SaveType {
  kR12Save = 0,
  kR13Save = 1,
  kR14Save = 2,
  k2000Save = 3,
  k2004Save = 4,
  k2007Save = 5,
  k2010Save = 6,
  k2013Save = 7,
  k2018Save = 8
};
}  // namespace AcDb

class AcDbEntity : public AcDbObject, public AcGiDrawable {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbEntity);

  AcDbEntity();
  ~AcDbEntity() override;

  // The block table record that owns the entity.
  AcDbObjectId blockId() const { return ownerId(); }

  // Common properties. Names handed out as wchar_t* are new copies: free them with delete[]. A
  // class may override the setters to refuse a change; every command changes them through these.
  AcDbObjectId layerId() const;
  wchar_t* layer() const;
  std::wstring layerName() const;
  // By name: the layer must exist in the entity's database (or the working one for a new entity).
  virtual Acad::ErrorStatus setLayer(const wchar_t* name, bool doSubents = true,
                                     bool allowHiddenLayer = false);
  virtual Acad::ErrorStatus setLayer(AcDbObjectId layer, bool doSubents = true,
                                     bool allowHiddenLayer = false);
  AcCmColor color() const;
  virtual Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
  AcCmEntityColor entityColor() const { return color(); }
  // 0 by block, 256 by layer, 1..255 an index.
  Adesk::UInt16 colorIndex() const;
  virtual Acad::ErrorStatus setColorIndex(Adesk::UInt16 index, bool doSubents = true);
  AcDbObjectId linetypeId() const;
  wchar_t* linetype() const;
  std::wstring linetypeName() const;
  virtual Acad::ErrorStatus setLinetype(const wchar_t* name, bool doSubents = true);
  virtual Acad::ErrorStatus setLinetype(AcDbObjectId linetype, bool doSubents = true);
  double linetypeScale() const;
  virtual Acad::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);
  AcDb::LineWeight lineWeight() const;
  virtual Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, bool doSubents = true);
  AcDb::Visibility visibility() const;
  virtual Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, bool doSubents = true);
  // The render material (null for none) and the mapper that lays its texture on the entity.
  AcDbObjectId materialId() const;
  virtual Acad::ErrorStatus setMaterial(AcDbObjectId material, bool doSubents = true);
  // eNotApplicable when no mapper was set.
  Acad::ErrorStatus materialMapper(AcGiMapper& mapper) const;
  virtual Acad::ErrorStatus setMaterialMapper(const AcGiMapper& mapper, bool doSubents = true);
  // Takes the database's current layer, linetype, colour, scale and lineweight (the entity's
  // own database, else `db`, else the working database).
  void setDatabaseDefaults(AcDbDatabase* db = nullptr);
  // Copies layer, colour, linetype, linetype scale, lineweight and visibility of another entity.
  Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* other, bool doSubents = true);

  // Drawing through the display's contexts; the sub* forms are what a class overrides.
  std::uint32_t setAttributes(AcGiDrawableTraits* traits) override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  void viewportDraw(AcGiViewportDraw* mode) override;
  bool isPersistent() const override { return isDBRO(); }
  // Draws the entity for proxy graphics when the drawing is saved.
  virtual void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st);
  // Prints the entity's description (LIST).
  void list() const;
  // Shows the entity highlighted, or the piece of the path (the ids from the outermost
  // reference down to the entity picked inside it) that the entity holds.
  Acad::ErrorStatus highlight(const AcDbFullSubentPath& subId = kNullSubent,
                              bool highlightAll = false) const;
  Acad::ErrorStatus unhighlight(const AcDbFullSubentPath& subId = kNullSubent,
                                bool highlightAll = false) const;
  // The graphics changed: the entity's display and index are brought up to date on close.
  void recordGraphicsModified(bool setModified = true);

  // Geometry.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform);
  // A new entity (not in a database) transformed; the caller owns it.
  Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const;
  // New entities that together make up this one; the caller owns them.
  Acad::ErrorStatus explode(AcDbVoidPtrArray& entities) const;
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                  AcDbIntArray& geomIds) const;
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
  // The grips as data objects (the caller owns them), each with the entity's own application
  // data, which a move hands back.
  Acad::ErrorStatus getGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                  const AcGeVector3d& curViewDir, int bitflags) const;
  Acad::ErrorStatus moveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                     const AcGeVector3d& offset, int bitflags);
  Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& points) const;
  Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const;
  Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                  AcGePoint3dArray& points, std::intptr_t thisGsMarker = 0,
                                  std::intptr_t otherGsMarker = 0) const;
  // Intersections of the two entities projected onto a plane, given back on this entity.
  Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                  const AcGePlane& projPlane, AcGePoint3dArray& points,
                                  std::intptr_t thisGsMarker = 0,
                                  std::intptr_t otherGsMarker = 0) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Reads the common groups (layer, linetype, colour, linetype scale) and skips the others.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  // Writes the object groups, then the AcDbEntity marker and the common groups not at default.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // Takes a common group (8 layer, 6 linetype, 62 and 420 colour, 370 lineweight, 48 linetype
  // scale, 60 visibility) read from DXF;
  // false for any other group.
  bool dxfInEntityGroup(AcDbDxfFiler* filer, const resbuf& group);

  // The normal of the plane an entity lies in (the z axis unless set) and its thickness along
  // it, for the classes that have them. Kept aside with the other rare fields: most entities lie
  // flat with none. The store* forms leave the open protocol to the caller; the write* forms
  // are the setters behind assertWriteEnabled.
  AcGeVector3d storedNormal() const { return aside_ ? aside_->normal : AcGeVector3d(0, 0, 1); }
  double storedThickness() const { return aside_ ? aside_->thickness : 0.0; }
  void storeNormal(const AcGeVector3d& normal);
  void storeThickness(double thickness);
  Acad::ErrorStatus writeNormal(const AcGeVector3d& normal);
  Acad::ErrorStatus writeThickness(double thickness);

  virtual bool subWorldDraw(AcGiWorldDraw* mode);
  virtual void subViewportDraw(AcGiViewportDraw* mode);
  // The standard lines: kind, layer, space, handle, and colour, linetype and lineweight when not
  // BYLAYER. Overrides print these first, then their own rows.
  virtual void subList() const;
  // The host's highlighting: the path is recorded (an empty one as the entity itself).
  virtual Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& subId, bool highlightAll) const;
  virtual Acad::ErrorStatus subUnhighlight(const AcDbFullSubentPath& subId,
                                           bool highlightAll) const;
  virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const;
  virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform);
  virtual Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform,
                                                  AcDbEntity*& copy) const;
  virtual Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const;
  virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                             AcDbIntArray& geomIds) const;
  virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                                const AcGeVector3d& offset);
  // By default the point form's grips, each with its index as application data; the move takes
  // the indices back and moves through the point form.
  virtual Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize,
                                             int gripSize, const AcGeVector3d& curViewDir,
                                             int bitflags) const;
  virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                const AcGeVector3d& offset, int bitflags);
  virtual Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const;
  virtual Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                   const AcGeVector3d& offset);
  virtual Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                              const AcGePoint3d& pickPoint,
                                              const AcGePoint3d& lastPoint,
                                              const AcGeMatrix3d& viewXform,
                                              AcGePoint3dArray& snapPoints,
                                              AcDbIntArray& geomIds) const;
  virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                             AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                             std::intptr_t otherGsMarker) const;
  virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                             const AcGePlane& projPlane, AcGePoint3dArray& points,
                                             std::intptr_t thisGsMarker,
                                             std::intptr_t otherGsMarker) const;

 private:
  friend class AcDbSpatialIndex;

  // Material and mapper, made only for the few entities that have one.
  struct Render {
    AcDbObjectId material;
    bool hasMapper = false;
    AcGiMapper mapper;
  };
  // What few entities have, kept apart so that a plain entity stays small.
  struct Aside {
    double linetypeScale = 1.0;
    AcGeVector3d normal{0, 0, 1};
    double thickness = 0;
    std::unique_ptr<Render> render;
    // Nothing but the defaults: the block can go.
    bool isFlat() const;
  };
  // The side block, made on first use.
  Aside& aside();
  // Frees the side block once it holds only defaults.
  void releaseFlatAside();
  void storeLinetypeScale(double scale);
  double linetypeScaleField() const { return aside_ ? aside_->linetypeScale : 1.0; }
  const Render* render() const { return aside_ ? aside_->render.get() : nullptr; }

  // Ordered by size, so that the entity packs without holes.
  std::unique_ptr<Aside> aside_;
  AcDbShortId layer_;
  AcDbShortId linetype_;
  AcCmColor color_;
  std::uint32_t indexSlot_ = 0;  // the entry in the space's spatial index plus one; 0 for none
  AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLayer;
  std::uint8_t visibility_ = AcDb::kVisible;
};

// Opens the entity of an id; eNotThatKindOfClass (nothing left open) for an object that is none.
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
