// What every kind of dimension shares: text and style, the variables with their overrides,
// drawing through the graphics, transforms, grips, listing, the drawing-file record and the
// anonymous block.
#include "host/db/dimension.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "host/db/anonymous_block.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dimension_arrows.h"
#include "host/db/dimension_graphics.h"
#include "host/db/entity_pieces.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/hostappservices.h"
#include "host/db/listing.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbDimension, AcDbEntity, 0, 0, 0, nullptr, nullptr)

namespace {
// Written first in each record; dwgInFields turns down a record with a higher number. Raise it
// when the layout of the fields changes.
constexpr Adesk::Int16 kDimensionRecordVersion = 1;
}  // namespace

Acad::ErrorStatus AcDbDimension::setDimBlockId(const AcDbObjectId& block) {
  return writeField(block_, block);
}

Acad::ErrorStatus AcDbDimension::adoptDimBlock(AcDbObjectId block) {
  if (Acad::ErrorStatus es = writeField(block_, block); es != Acad::eOk) return es;
  // With the flag cleared, subClose leaves the adopted block as it is instead of rebuilding it.
  blockStale_ = false;
  return Acad::eOk;
}

AcGePoint3d AcDbDimension::textPosition() const {
  if (assertReadEnabled() != Acad::eOk) return AcGePoint3d();
  if (!defaultTextPosition_) return textPosition_;
  // The default position is where the graphics put the text.
  std::vector<std::unique_ptr<AcDbEntity>> shapes;
  // This builds the whole dimension just to find its text, so it costs as much as drawing it. The
  // first MText among the shapes decides; when there is none, the stored position is returned.
  graphics(shapes);
  for (const auto& shape : shapes)
    if (auto* text = AcDbMText::cast(shape.get())) return text->location();
  return textPosition_;
}

Acad::ErrorStatus AcDbDimension::setTextPosition(const AcGePoint3d& p) {
  if (Acad::ErrorStatus es = writeDimField(textPosition_, p); es != Acad::eOk) return es;
  // Once a position is given it must stop being the default, or textPosition would go on computing
  // its own.
  defaultTextPosition_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::useDefaultTextPosition() {
  // Only the flag changes. The stored position stays, so useSetTextPosition can bring it back.
  return writeDimField(defaultTextPosition_, true);
}
Acad::ErrorStatus AcDbDimension::useSetTextPosition() {
  return writeDimField(defaultTextPosition_, false);
}

Acad::ErrorStatus AcDbDimension::setDimensionText(const wchar_t* text) {
  // Null and empty both clear the text, and formatMeasurement then shows the measured number.
  return writeDimField(text_, std::wstring(text ? text : L""));
}

Acad::ErrorStatus AcDbDimension::setTextRotation(double angle) {
  return writeDimField(textRotation_, angle);
}
Acad::ErrorStatus AcDbDimension::setHorizontalRotation(double angle) {
  return writeDimField(horizontalRotation_, angle);
}

Acad::ErrorStatus AcDbDimension::setNormal(const AcGeVector3d& n) {
  // A zero vector has no direction to normalize; the stored normal is kept at unit length.
  if (n.isZeroLength()) return Acad::eInvalidInput;
  return writeDimField(normal_, n.normal());
}

Acad::ErrorStatus AcDbDimension::setElevation(double elevation) {
  return writeDimField(elevation_, elevation);
}

Acad::ErrorStatus AcDbDimension::setDimensionStyle(AcDbObjectId style) {
  // A null style is accepted and leaves the choice to effectiveStyleId. Any other id must open as
  // a dimension style, or the field stays unchanged.
  if (!style.isNull()) {
    Opened<AcDbDimStyleTableRecord> record(style, AcDb::kForRead);
    if (!record) return Acad::eNotThatKindOfClass;
  }
  return writeDimField(style_, style);
}

AcDbObjectId AcDbDimension::effectiveStyleId() const {
  // An erased style counts as none. The fallback is the current style of the dimension's own
  // database, or of the working one while the dimension is in no database.
  if (!style_.isNull() && !style_.isErased()) return style_;
  AcDbDatabase* db = database() ? database() : acdbHostApplicationServices()->workingDatabase();
  return db ? db->dimstyle() : AcDbObjectId::kNull;
}

AcDbDimValues AcDbDimension::effectiveValues() const {
  AcDbDimValues values;
  if (assertReadEnabled() != Acad::eOk) return values;
  if (Opened<AcDbDimStyleTableRecord> style(effectiveStyleId(), AcDb::kForRead); style)
    values = style->values();
  // The overrides go on last so that they win over the style: if the style has dimdec 4 and an
  // override 2, the result holds 2. Without a style they lie over the default values.
  for (const auto& [var, value] : overrides_) values[var] = value;
  return values;
}

AcDbDimValue AcDbDimension::dimValue(AcDbDimVar var) const {
  // Same precedence as effectiveValues, but for one variable: the override, then the style, then
  // the default.
  if (assertReadEnabled() == Acad::eOk)
    for (const auto& [which, value] : overrides_)
      if (which == var) return value;
  Opened<AcDbDimStyleTableRecord> style(effectiveStyleId(), AcDb::kForRead);
  return style ? style->dimValue(var) : AcDbDimValues()[var];
}

Acad::ErrorStatus AcDbDimension::setDimValue(AcDbDimVar var, const AcDbDimValue& value) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Set before the search because both ways out change how the dimension looks; subClose rebuilds
  // the block from this flag.
  blockStale_ = true;
  // An existing override is changed in place, so setting a variable twice does not add a second
  // entry.
  for (auto& [which, held] : overrides_)
    if (which == var) {
      held = value;
      return Acad::eOk;
    }
  overrides_.emplace_back(var, value);
  return Acad::eOk;
}

bool AcDbDimension::hasOverride(AcDbDimVar var) const {
  if (assertReadEnabled() != Acad::eOk) return false;
  // Only the dimension's own overrides count; a value that comes from the style gives false.
  return std::any_of(overrides_.begin(), overrides_.end(),
                     [var](const auto& o) { return o.first == var; });
}

Acad::ErrorStatus AcDbDimension::removeOverride(AcDbDimVar var) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  blockStale_ = true;
  std::erase_if(overrides_, [var](const auto& o) { return o.first == var; });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::setArrowhead(AcDbDimVar var, const wchar_t* name) {
  AcDbDatabase* db = database() ? database() : acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId block = acdbArrowheadBlock(db, name);
  // A null block is an error only when the name has a canonical form. If that form is empty, the
  // null id itself is stored as the override.
  if (block.isNull() && !acdbArrowheadCanonicalName(name).empty()) return Acad::eKeyNotFound;
  return setDimValue(var, AcDbDimValue{0, {}, block});
}

Acad::ErrorStatus AcDbDimension::setDimblk(const wchar_t* name) {
  return setArrowhead(AcDbDimVar::dimblk, name);
}
Acad::ErrorStatus AcDbDimension::setDimblk1(const wchar_t* name) {
  return setArrowhead(AcDbDimVar::dimblk1, name);
}
Acad::ErrorStatus AcDbDimension::setDimblk2(const wchar_t* name) {
  return setArrowhead(AcDbDimVar::dimblk2, name);
}
Acad::ErrorStatus AcDbDimension::setDimldrblk(const wchar_t* name) {
  return setArrowhead(AcDbDimVar::dimldrblk, name);
}

Acad::ErrorStatus AcDbDimension::measurement(double& value) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // measure belongs to the kind of dimension; false means its points give no value.
  return measure(value) ? Acad::eOk : Acad::eDegenerateGeometry;
}

std::wstring AcDbDimension::formatValue(const AcDbDimValues& values, double measurement) const {
  // A factor of 0 counts as 1. The sign is dropped before rounding and formatting: a measurement
  // of -3 with factor 2 is formatted as 6.
  double factor = values.real(AcDbDimVar::dimlfac);
  return acdbFormatDimNumber(std::abs(measurement * (factor != 0 ? factor : 1.0)),
                             values.integer(AcDbDimVar::dimdec), values.integer(AcDbDimVar::dimzin),
                             values.real(AcDbDimVar::dimrnd),
                             static_cast<wchar_t>(values.integer(AcDbDimVar::dimdsep)));
}

// DIMPOST puts a prefix and suffix around the number ("<>" stands for it, else it is a suffix);
// the dimension text replaces the whole text, its "<>" standing for the number with them.
Acad::ErrorStatus AcDbDimension::formatMeasurement(std::wstring& text, double measurement,
                                                   const wchar_t* dimensionText) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcDbDimValues values = effectiveValues();
  std::wstring number = formatValue(values, measurement);
  const std::wstring& post = values[AcDbDimVar::dimpost].text;
  // With the number 12.5, a dimpost of "~<> mm" gives "~12.5 mm", while " mm" has no "<>" and
  // gives "12.5 mm".
  if (std::size_t at = post.find(L"<>"); at != std::wstring::npos)
    number = post.substr(0, at) + number + post.substr(at + 2);
  else
    number += post;
  // Null means the dimension's own text, but an empty string asks for the plain number even when
  // the dimension has a text. subList relies on that difference.
  std::wstring given = dimensionText ? dimensionText : text_;
  if (given.empty()) {
    text = number;
  } else if (std::size_t at = given.find(L"<>"); at != std::wstring::npos) {
    // The number goes in with its prefix and suffix: "L=<>" and "12.5 mm" give "L=12.5 mm". Only
    // the first "<>" is replaced.
    text = given.substr(0, at) + number + given.substr(at + 2);
  } else {
    text = given == L" " ? L"" : given;  // a single blank shows no text
  }
  return Acad::eOk;
}

void AcDbDimension::graphics(std::vector<std::unique_ptr<AcDbEntity>>& out) const {
  // The one source of shapes for drawing, extents, exploding, the default text position and the
  // block, so these agree. The kind's build adds the shapes to out through this object.
  AcDbDimensionGraphics graphics(*this, out);
  build(graphics);
}

bool AcDbDimension::subWorldDraw(AcGiWorldDraw* mode) {
  return acdbDrawPieces(mode, [&](AcDbEntityPieces& out) { graphics(out); });
}

Acad::ErrorStatus AcDbDimension::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  acdbAddPiecesExtents(extents, [&](AcDbEntityPieces& out) { graphics(out); });
  // The defining points count towards the extents even where no shape reaches them.
  for (const AcDbDimPointField& field : pointFields()) extents.addPoint(points_[field.slot]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subExplode(AcDbVoidPtrArray& entities) const {
  return acdbExplodePieces(entities, [&](AcDbEntityPieces& out) { graphics(out); });
}

Acad::ErrorStatus AcDbDimension::subTransformBy(const AcGeMatrix3d& xform) {
  for (const AcDbDimPointField& field : pointFields()) points_[field.slot].transformBy(xform);
  // The stored text position is moved even while the default is in use, so it stays in place
  // relative to the points if it is chosen later.
  textPosition_.transformBy(xform);
  AcGeVector3d n = normal_;
  n.transformBy(xform);
  // A matrix that flattens the normal to zero length leaves the old one, which keeps it a unit
  // vector.
  if (!n.isZeroLength()) normal_ = n.normal();
  // The kind's own data comes after the shared points and normal, so transformKind sees these
  // already transformed.
  transformKind(xform);
  blockStale_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                  AcDbIntArray&) const {
  // The order is a contract with subMoveGripPointsAt: the points in pointFields order, then the
  // text as the last grip.
  for (const AcDbDimPointField& field : pointFields()) points.append(points_[field.slot]);
  points.append(textPosition());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  const std::vector<AcDbDimPointField> fields = pointFields();
  for (int i = 0; i < indices.length(); ++i) {
    int at = indices[i];
    // An index equal to the number of fields is valid and means the text grip: with 3 points, 0 to
    // 2 are points and 3 is the text.
    if (at < 0 || at > static_cast<int>(fields.size())) return Acad::eInvalidIndex;
    if (at < static_cast<int>(fields.size())) {
      points_[fields[at].slot] += offset;
    } else {
      // textPosition() has to be read while the default flag still stands, so that a default text
      // moves from where it is shown and not from the stored position. After that the position is
      // a set one.
      textPosition_ = textPosition() + offset;
      defaultTextPosition_ = false;
    }
  }
  blockStale_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subGetStretchPoints(AcGePoint3dArray& points) const {
  // Unlike the grips, the text is not offered here, so an index equal to the number of fields is
  // refused by subMoveStretchPointsAt.
  for (const AcDbDimPointField& field : pointFields()) points.append(points_[field.slot]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  const std::vector<AcDbDimPointField> fields = pointFields();
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] < 0 || indices[i] >= static_cast<int>(fields.size())) return Acad::eInvalidIndex;
    points_[fields[indices[i]].slot] += offset;
  }
  blockStale_ = true;
  return Acad::eOk;
}

void AcDbDimension::subList() const {
  AcDbEntity::subList();
  acdbListName(L"dimension style:", effectiveStyleId());
  for (const AcDbDimPointField& field : pointFields())
    acdbListPoint(field.label, points_[field.slot]);
  listKind();
  double value = 0;
  std::wstring shown;
  // The empty string makes this line show the measured number even when the dimension text hides
  // it; that text has a line of its own below. If measure fails, the line is left out.
  if (measure(value) && formatMeasurement(shown, value, L"") == Acad::eOk)
    acdbListText(L"measurement:", shown);
  if (!text_.empty()) acdbListText(L"dimension text:", text_);
  // The position is listed only when it was set; the default one follows from the graphics.
  if (!defaultTextPosition_) acdbListPoint(L"text position:", textPosition_);
  for (const auto& [var, value] : overrides_) {
    // The row gives the variable's name and its kind, which decides which member of the value is
    // shown: text, id or number. Integers are held in number too, hence the cast at the end.
    const AcDbDimVarRow& row = acdbDimVarRow(var);
    std::wstring name = row.name;
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
    if (row.kind == AcDbDimVarKind::kText)
      acdbListText(name.c_str(), value.text);
    else if (row.kind == AcDbDimVarKind::kTextStyle || row.kind == AcDbDimVarKind::kBlock)
      acdbListName(name.c_str(), value.id);
    else if (row.kind == AcDbDimVarKind::kReal)
      acdbListReal(name.c_str(), value.number);
    else
      acdbListInt(name.c_str(), static_cast<int>(value.number));
  }
}

// Guards each change to the block: recomputeDimBlock fills, subErase erases and dwgInFields lets
// go of only a block that passes this test.
bool AcDbDimension::ownsBlock() const { return acdbIsOwnAnonymousBlock(block_, L"*D"); }

Acad::ErrorStatus AcDbDimension::recomputeDimBlock(bool) {
  if (!database()) return Acad::eNotInDatabase;
  // A block that is not the dimension's own is left as it is, and that counts as success.
  if (!ownsBlock()) return Acad::eOk;
  std::vector<std::unique_ptr<AcDbEntity>> shapes;
  // The shapes are built before the block is filled; the stale flag falls only after the filling
  // succeeds, so a failure leaves the rebuild due.
  graphics(shapes);
  if (Acad::ErrorStatus es = acdbFillAnonymousBlock(database(), L"*D", block_, shapes);
      es != Acad::eOk)
    return es;
  blockPosition_ = AcGePoint3d();
  blockStale_ = false;
  return Acad::eOk;
}

void AcDbDimension::subClose() {
  AcDbEntity::subClose();
  // Nothing is done for a block that is up to date, nor while a block name from DXF is still held.
  if (!blockStale_ || !dxfBlockName_.empty()) return;
  // Building reads through methods that test assertReadEnabled, such as effectiveValues; without
  // this they would return defaults and the block would be drawn wrongly.
  AcDbReadAnyway readable(this);  // closed already
  recomputeDimBlock();
}

Acad::ErrorStatus AcDbDimension::subErase(bool erasing) {
  if (Acad::ErrorStatus es = AcDbEntity::subErase(erasing); es != Acad::eOk) return es;
  // The flag is passed on, so the block follows the dimension when it is erased and when it is
  // brought back. The base class goes first: if it refuses, the block is untouched.
  if (!block_.isNull() && ownsBlock()) acdbEraseOwnBlock(block_, erasing);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // dwgInFields reads these fields in exactly this order; a change here needs the same change
  // there and a new version number.
  filer->writeInt16(kDimensionRecordVersion);
  filer->writeHardPointerId(block_);
  filer->writePoint3d(blockPosition_);
  filer->writePoint3d(textPosition_);
  filer->writeBool(defaultTextPosition_);
  filer->writeString(text_);
  filer->writeDouble(textRotation_);
  filer->writeDouble(horizontalRotation_);
  filer->writeVector3d(normal_);
  filer->writeDouble(elevation_);
  filer->writeHardPointerId(style_);
  const std::vector<AcDbDimPointField> fields = pointFields();
  // The count lets the reader check that the record has as many points as the kind expects.
  filer->writeInt16(static_cast<Adesk::Int16>(fields.size()));
  for (const AcDbDimPointField& field : fields) filer->writePoint3d(points_[field.slot]);
  filer->writeInt16(static_cast<Adesk::Int16>(overrides_.size()));
  for (const auto& [var, value] : overrides_) {
    // The variable is stored as its number in the enumeration, so reordering AcDbDimVar would
    // change the meaning of saved overrides.
    filer->writeInt16(static_cast<Adesk::Int16>(var));
    acdbDwgOutDimValue(filer, var, value);
  }
  dwgOutKind(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int16 version = 0, count = 0;
  filer->readInt16(&version);
  // The version is tested before any field is read, since a newer layout could not be followed.
  if (version > kDimensionRecordVersion) return Acad::eMakeMeProxy;
  AcDbHardPointerId block, style;
  filer->readHardPointerId(&block);
  filer->readPoint3d(&blockPosition_);
  filer->readPoint3d(&textPosition_);
  filer->readBool(&defaultTextPosition_);
  filer->readString(&text_);
  filer->readDouble(&textRotation_);
  filer->readDouble(&horizontalRotation_);
  filer->readVector3d(&normal_);
  filer->readDouble(&elevation_);
  filer->readHardPointerId(&style);
  block_ = block;
  style_ = style;
  const std::vector<AcDbDimPointField> fields = pointFields();
  filer->readInt16(&count);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Points are stored without labels, so a different count would put values into the wrong slots
  // and shift all that follows.
  if (count != static_cast<Adesk::Int16>(fields.size())) return Acad::eInvalidDwgVersion;
  for (const AcDbDimPointField& field : fields) filer->readPoint3d(&points_[field.slot]);
  filer->readInt16(&count);
  if (count < 0 || count > kAcDbDimVarCount) return Acad::eInvalidDwgVersion;
  // The object may already hold overrides, as when undo reads into it, and the record replaces
  // them all.
  overrides_.clear();
  for (int at = 0; at < count && filer->filerStatus() == Acad::eOk; ++at) {
    Adesk::Int16 index = -1;
    filer->readInt16(&index);
    // The number is checked before the cast, because it later serves to look up values and rows by
    // variable.
    if (index < 0 || index >= kAcDbDimVarCount) return Acad::eInvalidDwgVersion;
    auto var = static_cast<AcDbDimVar>(index);
    AcDbDimValue value;
    acdbDwgInDimValue(filer, var, value);
    overrides_.emplace_back(var, value);
  }
  dwgInKind(filer);
  // A copy makes a block of its own; a dimension read keeps the block it was saved with.
  blockStale_ = acdbIsCopyFiler(filer->filerType());
  // If the copy kept this id, it would share the source's block, and rebuilding or erasing the
  // copy would change the source too. With a null id the copy starts without one.
  if (blockStale_ && ownsBlock()) block_ = AcDbObjectId::kNull;
  return filer->filerStatus();
}

AcRxClass* acdbDimensionClassOfDxfFlags(int flags) {
  // The low three bits hold the kind and the rest are masked off: flags of 163 give 3, a diametric
  // dimension. The remaining value, 7, has no class and gives null, which the caller must expect.
  switch (flags & 7) {
    case 0: return AcDbRotatedDimension::desc();
    case 1: return AcDbAlignedDimension::desc();
    case 2: return AcDb2LineAngularDimension::desc();
    case 3: return AcDbDiametricDimension::desc();
    case 4: return AcDbRadialDimension::desc();
    case 5: return AcDb3PointAngularDimension::desc();
    case 6: return AcDbOrdinateDimension::desc();
    default: return nullptr;
  }
}
