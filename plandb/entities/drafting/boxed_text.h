// AcdbPxaText: one single-line text on a solid background box, with an optional border around
// the box, so that the text stays legible over hatches and lines.
#pragma once

#include "host/db/text.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/drafting/drafting_entity.h"

class PLANDB_API AcdbPxaText : public plandb::DraftingEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaText);

  AcdbPxaText();
  ~AcdbPxaText() override;

  // Copies the source's properties and string (not its width factor) and sets the border flag;
  // a null source changes nothing.
  virtual void SetPxaText(AcDbText* source, int flag);
  virtual void SetPxaFlg(int flag);
  // Appends the closed box around the text (five points) and answers eOk, or eInvalidInput when
  // the text cannot be measured.
  virtual Acad::ErrorStatus GetTextBox(const AcDbText* text, AcGePoint2dArray& box) const;

  Acad::ErrorStatus borderflg(int& flag) const;
  Acad::ErrorStatus setBorderflg(int flag);
  // The embedded text, for reading.
  const AcDbText& text() const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 401; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void writeDxfRecord(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus readDxfRecord(AcDbDxfFiler* filer) override;
  void listFields() const override;

  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  AcDbText m_text;
  int m_borderflg = 0;
};

namespace plandb::drafting {

// The box corners around a measured text: the text box (lower, upper) widened by 0.35 x height,
// turned by the rotation about the origin and moved to the position; closed (five points).
PLANDB_API AcGePoint2dArray textBoxCorners(const AcGePoint2d& lower, const AcGePoint2d& upper,
                                           const AcGePoint3d& position, double rotation,
                                           double height);

}  // namespace plandb::drafting
