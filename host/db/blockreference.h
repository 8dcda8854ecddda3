// AcDbBlockReference: an insertion of a block definition: position, scale, rotation, normal,
// and the attributes it owns.
#pragma once

#include <memory>
#include <vector>

#include "host/db/entity.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/objectiterator.h"

class AcDbAttribute;

// Whether references draw an entity of their block (definitions of attributes that are not
// constant show through each reference's attributes instead).
bool acdbDrawnByReferences(const AcDbEntity* entity);

class AcDbBlockReference : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbBlockReference);
  AcDbBlockReference();
  AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
  ~AcDbBlockReference() override;

  AcDbObjectId blockTableRecord() const { return readField(block_); }
  Acad::ErrorStatus setBlockTableRecord(AcDbObjectId block) { return writeField(block_, block); }
  AcGePoint3d position() const { return readField(position_); }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p) { return writeField(position_, p); }
  AcGeScale3d scaleFactors() const { return readField(scale_); }
  // Zero scale factors are refused.
  Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
  double rotation() const { return readField(rotation_); }
  Acad::ErrorStatus setRotation(double angle) { return writeField(rotation_, angle); }
  AcGeVector3d normal() const {
    return assertReadEnabled() == Acad::eOk ? storedNormal() : AcGeVector3d(0, 0, 1);
  }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n) { return writeNormal(n.normal()); }
  // From the block's coordinates (about its origin) to the world.
  AcGeMatrix3d blockTransform() const;
  // The same about a block origin the caller has read (it opens nothing).
  AcGeMatrix3d blockTransformAbout(const AcGePoint3d& blockOrigin) const;
  bool hasAttributes() const {
    if (!attributes_) return false;
    return (assertReadEnabled() == Acad::eOk && !attributes_->ids.empty()) ||
           !attributes_->pending.empty();
  }

  // Attributes. The reference owns an appended attribute; a reference in a database adds it to
  // the database (it stays open for write), one not yet in a database keeps it until it is
  // added and closed.
  Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
  Acad::ErrorStatus appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute);
  // A new iterator over the attributes in order; the caller deletes it.
  AcDbObjectIterator* attributeIterator() const;

  // The reference's box when its block's drawn entities span `blockBox` (block coordinates): its
  // extents where the block stays square to the axes, a box around them otherwise.
  AcDbExtents extentsAroundBlockBox(const AcDbExtents& blockBox) const;
  // The same under a transform the caller has worked out; it opens only the attributes.
  AcDbExtents extentsAroundBlockBox(const AcDbExtents& blockBox, const AcGeMatrix3d& xform) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  // Draws the block (without the definitions of attributes that are not constant), then the
  // attributes.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Copies of the block's entities placed as the reference shows them; constant attribute
  // definitions and visible attributes become single-line texts.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subErase(bool erasing) override;  // erases the attributes with it
  void subClose() override;

 private:
  friend class AcDbTable;  // sets its own anonymous block when it closes
  // Adds an attribute to the reference's database as its own (no open check).
  Acad::ErrorStatus adoptAttribute(AcDbObjectId& id, AcDbAttribute* attribute);
  // Adds the attributes kept from before the reference was in a database.
  void addPendingAttributes();
  // Calls `visit` with each attribute, open for read (or not yet in a database).
  template <class Visit>
  void forEachAttribute(Visit visit) const;
  Acad::ErrorStatus transformAttributes(const AcGeMatrix3d& xform);
  // Adds the visible attributes; a reference that shows nothing is its position.
  void addAttributeExtents(AcDbExtents& extents) const;

  AcDbShortId block_;  // first: it fills the entity's last bytes
  AcGePoint3d position_;
  AcGeScale3d scale_;
  double rotation_ = 0;
  // The attributes, made only for the references that have some; the normal is the entity's.
  struct Attributes {
    std::vector<AcDbObjectId> ids;
    std::vector<std::unique_ptr<AcDbAttribute>> pending;  // until the reference is in a database
  };
  Attributes& attributes();
  std::unique_ptr<Attributes> attributes_;
};
