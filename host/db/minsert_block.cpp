/*
 * Draws, measures, moves and files a block reference that is repeated over a grid. The base class
 * handles the single reference, and each override here adds the grid around a call to it.
 * placeOffset turns a row and a column into a translation, which both drawing and extents use, so
 * the two agree on where the copies stand. Both counts stay at 1 or more, whichever way they are
 * set or read.
 */
#include "host/db/minsert_block.h"

#include <cmath>

#include "host/db/dxf_fields.h"
#include "host/db/extents.h"
#include "host/db/listing.h"
#include "host/db/ocs.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbMInsertBlock, AcDbBlockReference, 0, 0, 0, L"INSERT", nullptr)

namespace {

constexpr Adesk::Int16 kFilingVersion = 1;

}  // namespace

AcDbMInsertBlock::AcDbMInsertBlock() = default;

// A count of 0 becomes 1 here, because a constructor has no status to return; the setters refuse
// it instead.
AcDbMInsertBlock::AcDbMInsertBlock(const AcGePoint3d& position, AcDbObjectId blockTableRecord,
                                   Adesk::UInt16 columns, Adesk::UInt16 rows,
                                   double columnSpacing, double rowSpacing)
    : AcDbBlockReference(position, blockTableRecord),
      columns_(columns ? columns : 1),
      rows_(rows ? rows : 1),
      columnSpacing_(columnSpacing),
      rowSpacing_(rowSpacing) {}

Acad::ErrorStatus AcDbMInsertBlock::setColumns(Adesk::UInt16 count) {
  if (count == 0) return Acad::eInvalidInput;
  return writeField(columns_, count);
}

Acad::ErrorStatus AcDbMInsertBlock::setRows(Adesk::UInt16 count) {
  if (count == 0) return Acad::eInvalidInput;
  return writeField(rows_, count);
}

// The column direction is the plane's x axis turned by the rotation, and the row direction is the
// normal crossed with it. With normal (0,0,1), a rotation of 90 degrees, column spacing 10 and row
// spacing 5, row 1 and column 2 give (0,20,0) + (-5,0,0) = (-5,20,0).
AcGeVector3d AcDbMInsertBlock::placeOffset(int row, int column) const {
  const AcDbOcsFrame frame(normal());
  const double angle = rotation();
  const AcGeVector3d along = frame.x * std::cos(angle) + frame.y * std::sin(angle);
  const AcGeVector3d across = frame.z.crossProduct(along);
  return along * (columnSpacing() * column) + across * (rowSpacing() * row);
}

void AcDbMInsertBlock::subList() const {
  AcDbBlockReference::subList();
  acdbListInt(L"Columns:", columns_);
  acdbListInt(L"Rows:", rows_);
  acdbListReal(L"Column spacing:", columnSpacing_);
  acdbListReal(L"Row spacing:", rowSpacing_);
}

bool AcDbMInsertBlock::subWorldDraw(AcGiWorldDraw* mode) {
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      // Each push needs its pop before the next place, or the offsets would pile up.
      mode->geometry().pushModelTransform(AcGeMatrix3d::translation(placeOffset(row, column)));
      AcDbBlockReference::subWorldDraw(mode);
      mode->geometry().popModelTransform();
    }
  return true;
}

// Measures the single reference once and adds a shifted copy of its box for each place. An empty
// box gives empty extents with eOk.
Acad::ErrorStatus AcDbMInsertBlock::subGetGeomExtents(AcDbExtents& extents) const {
  AcDbExtents first;
  if (Acad::ErrorStatus es = AcDbBlockReference::subGetGeomExtents(first); es != Acad::eOk)
    return es;
  extents = AcDbExtents();
  if (first.isEmpty()) return Acad::eOk;
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      AcDbExtents place = first;
      place.transformBy(AcGeMatrix3d::translation(placeOffset(row, column)));
      extents.addExt(place);
    }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMInsertBlock::subTransformBy(const AcGeMatrix3d& xform) {
  // The column direction must be taken before the base class transforms the reference, since that
  // changes the normal and the rotation it is built from.
  const AcDbOcsFrame frame(normal());
  AcGeVector3d along = frame.x * std::cos(rotation()) + frame.y * std::sin(rotation());
  along.transformBy(xform);
  if (Acad::ErrorStatus es = AcDbBlockReference::subTransformBy(xform); es != Acad::eOk) return es;
  // The direction had length 1, so its new length is the scale: a uniform scale of 2 turns a
  // spacing of 10 into 20.
  const double factor = along.length();
  setColumnSpacing(columnSpacing() * factor);
  return setRowSpacing(rowSpacing() * factor);
}

Acad::ErrorStatus AcDbMInsertBlock::subExplode(AcDbVoidPtrArray&) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbMInsertBlock::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbBlockReference::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kFilingVersion);
  filer->writeUInt16(columns_);
  filer->writeUInt16(rows_);
  filer->writeDouble(columnSpacing_);
  filer->writeDouble(rowSpacing_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMInsertBlock::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbBlockReference::dwgInFields(filer); es != Acad::eOk) return es;
  // Values are read into locals and checked before they are stored, so a refused record leaves the
  // grid as it was. The order must match dwgOutFields.
  Adesk::Int16 version = 0;
  Adesk::UInt16 columns = 1, rows = 1;
  double columnSpacing = 0, rowSpacing = 0;
  filer->readInt16(&version);
  filer->readUInt16(&columns);
  filer->readUInt16(&rows);
  filer->readDouble(&columnSpacing);
  filer->readDouble(&rowSpacing);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (version > kFilingVersion) return Acad::eMakeMeProxy;
  if (columns == 0 || rows == 0) return Acad::eInvalidInput;
  columns_ = columns;
  rows_ = rows;
  columnSpacing_ = columnSpacing;
  rowSpacing_ = rowSpacing;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMInsertBlock::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbBlockReference::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbMInsertBlock");
  // A count above 32767 wraps in the signed group, and the cast in dxfInFields restores it: 40000
  // is written as -25536 and read back as 40000.
  filer->writeInt16(70, static_cast<Adesk::Int16>(columns_));
  filer->writeInt16(71, static_cast<Adesk::Int16>(rows_));
  filer->writeDouble(44, columnSpacing_);
  filer->writeDouble(45, rowSpacing_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMInsertBlock::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbBlockReference::dxfInFields(filer); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [this](const resbuf& group) {
    switch (group.restype) {
      // Going through the setters makes a count of 0 an error here too.
      case 70: return setColumns(static_cast<Adesk::UInt16>(group.resval.rint));
      case 71: return setRows(static_cast<Adesk::UInt16>(group.resval.rint));
      case 44: return setColumnSpacing(group.resval.rreal);
      case 45: return setRowSpacing(group.resval.rreal);
      default: return Acad::eOk;
    }
  });
}
