/*
 * Registers the symbol record and table classes and carries out the work their inline accessors do
 * not: checked setters, a layer's colour in one viewport, and DWG filing. Each filing method first
 * calls its base class and stops on an error, then files its own fields in a fixed order and
 * returns the filer's status. The data carries no field names, so dwgOutFields and dwgInFields of
 * a class must list the same fields in the same order and types; a change to one needs the same
 * change in the other. Switches are packed as bits of one byte.
 */
#include "host/db/symbolrecords.h"

#include "host/db/database.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/rx/rxclass.h"

// The string is the class's DXF name. The abstract view record has none, being only the base of
// views and viewports, and the tables share the name TABLE, so it does not tell one table from
// another. A parent must be named here as well as in the class declaration.
PXA_RX_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"LAYER", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"LTYPE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"STYLE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"APPID", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord, 0, 0, 0, nullptr, nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, 0, 0, 0, L"VIEW", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, 0, 0, 0, L"VPORT",
                      nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbUCSTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"UCS", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"DIMSTYLE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable, 0, 0, 0, L"TABLE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable, 0, 0, 0, L"TABLE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbTextStyleTable, AcDbSymbolTable, 0, 0, 0, L"TABLE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbRegAppTable, AcDbSymbolTable, 0, 0, 0, L"TABLE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbViewTable, AcDbSymbolTable, 0, 0, 0, L"TABLE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbViewportTable, AcDbSymbolTable, 0, 0, 0, L"TABLE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbUCSTable, AcDbSymbolTable, 0, 0, 0, L"TABLE", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbDimStyleTable, AcDbSymbolTable, 0, 0, 0, L"TABLE", nullptr)

// ---- layer

void AcDbLayerTable::completeAddedRecord(AcDbSymbolTableRecord* record) {
  // A linetype the caller has already chosen is kept; only a null id is filled in. A record that
  // is not a layer is left alone.
  auto* layer = AcDbLayerTableRecord::cast(record);
  if (layer && layer->linetypeObjectId().isNull())
    layer->setLinetypeObjectId(database()->continuousLinetype());
}

// Colour index 7 is the usual white or black, drawn to contrast with the background.
AcDbLayerTableRecord::AcDbLayerTableRecord() { color_.setColorIndex(7); }

Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color, AcDbObjectId viewportId) {
  // The viewport keeps the override under this layer's id, so a layer that has not yet joined a
  // database has nothing to be kept under.
  if (objectId().isNull()) return Acad::eNotInDatabase;
  Opened<AcDbViewport> viewport(viewportId, AcDb::kForWrite);
  if (!viewport) return viewport.status();
  return viewport->setLayerColorOverride(objectId(), color);
}

AcCmColor AcDbLayerTableRecord::color(AcDbObjectId viewportId, bool& isOverride) const {
  AcCmColor own = color();
  Opened<AcDbViewport> viewport(viewportId, AcDb::kForRead);
  // If the viewport cannot be opened the test stops at once: isOverride becomes false and the
  // layer's own colour is returned, so a bad viewport id looks the same as having no override.
  isOverride = viewport && viewport->layerColorOverride(objectId(), own);
  return own;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(color_.color());
  filer->writeHardPointerId(linetype_);
  filer->writeInt16(lineWeight_);
  // One bit for each switch: a layer that is off, locked and plottable files 1 + 4 + 8 = 13, and a
  // new layer, which is only plottable, files 8. The bit values are part of the filed form, so a
  // new switch takes the next free bit, 32.
  Adesk::UInt8 flags = (off_ ? 1 : 0) | (frozen_ ? 2 : 0) | (locked_ ? 4 : 0) |
                       (plottable_ ? 8 : 0) | (hidden_ ? 16 : 0);
  filer->writeUInt8(flags);
  filer->writeString(plotStyle_);
  filer->writeString(description_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 color = 0;
  AcDbHardPointerId linetype;
  Adesk::Int16 weight = 0;
  Adesk::UInt8 flags = 0;
  filer->readUInt32(&color);
  filer->readHardPointerId(&linetype);
  filer->readInt16(&weight);
  filer->readUInt8(&flags);
  filer->readString(&plotStyle_);
  filer->readString(&description_);
  // Colour, linetype, weight and switches wait in locals up to this point, so a failed read leaves
  // those fields as they were.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  color_.setColor(color);
  linetype_ = linetype;
  lineWeight_ = static_cast<AcDb::LineWeight>(weight);
  // Conversion to bool makes any nonzero bit true, so 13 gives off, locked and plottable, with
  // frozen and hidden false.
  off_ = flags & 1;
  frozen_ = flags & 2;
  locked_ = flags & 4;
  plottable_ = flags & 8;
  hidden_ = flags & 16;
  return Acad::eOk;
}

// ---- linetype

Acad::ErrorStatus AcDbLinetypeTableRecord::setNumDashes(int count) {
  // Tested before the cast below, which would turn a negative count into a huge size.
  if (count < 0) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Growing adds default dashes of length 0 at the end; shrinking drops the last ones and keeps
  // the rest unchanged.
  dashes_.resize(static_cast<std::size_t>(count));
  return Acad::eOk;
}

double AcDbLinetypeTableRecord::dashLengthAt(int index) const {
  // A bad index also gives 0.0, which is a dash length in its own right (a dot); a caller that
  // must tell them apart uses dashAt().
  AcDbLinetypeDash dash;
  return dashAt(index, dash) == Acad::eOk ? dash.length : 0.0;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setDashLengthAt(int index, double length) {
  // Reads the whole dash, changes its length and writes it back, so its text or shape is kept. The
  // index is checked by dashAt(), and write access by setDashAt(), so the object must be open for
  // write.
  AcDbLinetypeDash dash;
  if (Acad::ErrorStatus es = dashAt(index, dash); es != Acad::eOk) return es;
  dash.length = length;
  return setDashAt(index, dash);
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dashAt(int index, AcDbLinetypeDash& dash) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (index < 0 || index >= static_cast<int>(dashes_.size())) return Acad::eInvalidIndex;
  dash = dashes_[static_cast<std::size_t>(index)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setDashAt(int index, const AcDbLinetypeDash& dash) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Replaces an existing dash and never lengthens the pattern; setNumDashes() makes room first.
  if (index < 0 || index >= static_cast<int>(dashes_.size())) return Acad::eInvalidIndex;
  dashes_[static_cast<std::size_t>(index)] = dash;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(comments_);
  filer->writeDouble(patternLength_);
  filer->writeBoolean(scaledToFit_);
  // The count goes before the dashes, since the reader needs it to know how many to take.
  filer->writeUInt32(static_cast<Adesk::UInt32>(dashes_.size()));
  for (const AcDbLinetypeDash& d : dashes_) {
    filer->writeDouble(d.length);
    filer->writeHardPointerId(d.shapeStyle);
    filer->writeInt16(d.shapeNumber);
    filer->writeVector2d(d.shapeOffset);
    filer->writeDouble(d.shapeScale);
    filer->writeDouble(d.shapeRotation);
    filer->writeBoolean(d.shapeIsUcsOriented);
    filer->writeString(d.text);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk) return es;
  filer->readString(&comments_);
  filer->readDouble(&patternLength_);
  filer->readBoolean(&scaledToFit_);
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  dashes_.clear();
  // The status is tested before each dash, so a count larger than the data holds ends the loop
  // once a read has failed. The list grows as dashes arrive and is not sized from the count
  // beforehand.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbLinetypeDash d;
    // The style is filed as a hard pointer, so it is read into that type and then stored in the
    // dash's plain id.
    AcDbHardPointerId style;
    filer->readDouble(&d.length);
    filer->readHardPointerId(&style);
    filer->readInt16(&d.shapeNumber);
    filer->readVector2d(&d.shapeOffset);
    filer->readDouble(&d.shapeScale);
    filer->readDouble(&d.shapeRotation);
    filer->readBoolean(&d.shapeIsUcsOriented);
    filer->readString(&d.text);
    d.shapeStyle = style;
    dashes_.push_back(d);
  }
  return filer->filerStatus();
}

// ---- text style

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
  // Zero is accepted: it is the starting value and means the style fixes no height.
  if (size < 0) return Acad::eInvalidInput;
  return writeField(textSize_, size);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale) {
  // Written as a negation so that NaN is refused along with zero and negative scales.
  if (!(scale > 0)) return Acad::eInvalidInput;
  return writeField(xScale_, scale);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFont(const wchar_t* typeface, bool bold, bool italic,
                                                    int charset, int pitchAndFamily) {
  // Write access is checked once and the five fields are then set together, so a refused call
  // changes none of them.
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  typeface_ = typeface ? typeface : L"";
  bold_ = bold;
  italic_ = italic;
  charset_ = charset;
  pitchAndFamily_ = pitchAndFamily;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeDouble(textSize_);
  filer->writeDouble(priorSize_);
  filer->writeDouble(xScale_);
  filer->writeDouble(oblique_);
  // The text generation bits have a byte of their own. The switches go in a second byte, where the
  // values 2 and 4 mean shape file and bold, not backwards and upside down.
  filer->writeUInt8(flagBits_);
  // A bold italic face files 4 + 8 = 12.
  Adesk::UInt8 flags =
      (vertical_ ? 1 : 0) | (shapeFile_ ? 2 : 0) | (bold_ ? 4 : 0) | (italic_ ? 8 : 0);
  filer->writeUInt8(flags);
  filer->writeInt32(charset_);
  filer->writeInt32(pitchAndFamily_);
  filer->writeString(fileName_);
  filer->writeString(bigFont_);
  filer->writeString(typeface_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt8 flags = 0;
  filer->readDouble(&textSize_);
  filer->readDouble(&priorSize_);
  filer->readDouble(&xScale_);
  filer->readDouble(&oblique_);
  filer->readUInt8(&flagBits_);
  filer->readUInt8(&flags);
  filer->readInt32(&charset_);
  filer->readInt32(&pitchAndFamily_);
  filer->readString(&fileName_);
  filer->readString(&bigFont_);
  filer->readString(&typeface_);
  // Unpacked after all the reads; flags starts at 0, so it has a defined value whatever the filer
  // did.
  vertical_ = flags & 1;
  shapeFile_ = flags & 2;
  bold_ = flags & 4;
  italic_ = flags & 8;
  return filer->filerStatus();
}

// ---- views, viewports, UCS

Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk) return es;
  // These fields come before those of a derived record, so adding one here shifts everything a
  // viewport files after them.
  filer->writePoint2d(center_);
  filer->writeDouble(height_);
  filer->writeDouble(width_);
  filer->writePoint3d(target_);
  filer->writeVector3d(direction_);
  filer->writeDouble(twist_);
  filer->writeDouble(lens_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk) return es;
  filer->readPoint2d(&center_);
  filer->readDouble(&height_);
  filer->readDouble(&width_);
  filer->readPoint3d(&target_);
  filer->readVector3d(&direction_);
  filer->readDouble(&twist_);
  filer->readDouble(&lens_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbAbstractViewTableRecord::dwgOutFields(filer); es != Acad::eOk)
    return es;
  // The corners follow the shared view fields, which the base call has already written.
  filer->writePoint2d(lowerLeft_);
  filer->writePoint2d(upperRight_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbAbstractViewTableRecord::dwgInFields(filer); es != Acad::eOk)
    return es;
  // Reached only when the shared view fields were read without error, so the corners start at the
  // right place in the data.
  filer->readPoint2d(&lowerLeft_);
  filer->readPoint2d(&upperRight_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk) return es;
  // Only the origin and two axes are filed; the Z axis follows from them as X cross Y.
  filer->writePoint3d(origin_);
  filer->writeVector3d(xAxis_);
  filer->writeVector3d(yAxis_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk) return es;
  // Read as filed, with no check that the axes are perpendicular or of unit length.
  filer->readPoint3d(&origin_);
  filer->readVector3d(&xAxis_);
  filer->readVector3d(&yAxis_);
  return filer->filerStatus();
}
