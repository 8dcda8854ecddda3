// AcDbMInsertBlock: a block reference repeated in rows and columns, spaced along its rotation
// (columns) and at a right angle to it (rows); its attributes stand at the first place only.
#pragma once

#include "host/db/blockreference.h"

class AcDbMInsertBlock : public AcDbBlockReference {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbMInsertBlock);
  AcDbMInsertBlock();
  AcDbMInsertBlock(const AcGePoint3d& position, AcDbObjectId blockTableRecord,
                   Adesk::UInt16 columns, Adesk::UInt16 rows, double columnSpacing,
                   double rowSpacing);

  Adesk::UInt16 columns() const { return readField(columns_, Adesk::UInt16(1)); }
  Adesk::UInt16 rows() const { return readField(rows_, Adesk::UInt16(1)); }
  double columnSpacing() const { return readField(columnSpacing_); }
  double rowSpacing() const { return readField(rowSpacing_); }
  // Counts of 0 are refused.
  Acad::ErrorStatus setColumns(Adesk::UInt16 count);
  Acad::ErrorStatus setRows(Adesk::UInt16 count);
  Acad::ErrorStatus setColumnSpacing(double spacing) { return writeField(columnSpacing_, spacing); }
  Acad::ErrorStatus setRowSpacing(double spacing) { return writeField(rowSpacing_, spacing); }
  // From the first place to the place of the row and column: rows at right angles to the
  // rotation, columns along it, in the reference's plane.
  AcGeVector3d placeOffset(int row, int column) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  // The block at every place.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Spacings scale with the reference.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Not exploded: its places are split into single references by their owner's commands.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

 private:
  Adesk::UInt16 columns_ = 1, rows_ = 1;
  double columnSpacing_ = 0, rowSpacing_ = 0;
};
