/*
 * Carries the filing, drawing, exploding and listing common to the drafting entities, as a
 * template over the host's base class. Filing runs the base class first, then a version number,
 * then the derived class's own items through writeRecord, readRecord and their DXF twins, so
 * writer and reader must keep one order. In DXF the whole record follows those groups, and it
 * alone is filed when hasDxfRecord is false. Drawing and explode here both go through
 * M_DrawPxaEnt, told apart by whether the world draw is null.
 */
#include "plandb/entities/drafting/drafting_entity.h"

#include <memory>

#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/entity_parts.h"
#include "plandb/helpers/filing/dxf_record.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/print_list.h"
#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/filing/string_filer.h"

namespace plandb {

using filing::kNewerVersion;

template <class Base>
int DraftingOn<Base>::M_DrawPxaEnt(AcGiWorldDraw*, AcDbVoidPtrArray&) const { return 0; }

template <class Base>
Acad::ErrorStatus DraftingOn<Base>::dwgOutFields(AcDbDwgFiler* filer) const {
  this->assertReadEnabled();
  const Acad::ErrorStatus es = Base::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The version goes ahead of the items because dwgInFields needs it to choose how readRecord
  // reads them.
  filer->writeUInt16(currentVersion());
  writeRecord(filer);
  return filer->filerStatus();
}

template <class Base>
Acad::ErrorStatus DraftingOn<Base>::dwgInFields(AcDbDwgFiler* filer) {
  this->assertWriteEnabled();
  // Clearing comes before the base class reads, so a read that fails there leaves the record
  // cleared, not holding old values.
  clearRecord();
  const Acad::ErrorStatus es = Base::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return filing::readRecordOfVersion(
      filer, currentVersion(), [&](Adesk::UInt16 version) { return readRecord(filer, version); });
}

// The class's marker, version and groups, then its whole record.
template <class Base>
Acad::ErrorStatus DraftingOn<Base>::dxfOutFields(AcDbDxfFiler* filer) const {
  this->assertReadEnabled();
  const Acad::ErrorStatus es = Base::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  if (hasDxfRecord()) {
    filer->writeItem(AcDb::kDxfSubclass, this->isA()->name());
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(currentVersion()));
    writeDxfRecord(filer);
  }
  // Checked before the whole record is added, so a failure in the class's own groups ends the
  // filing here.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return filing::writeWholeRecord<Base>(filer, *this);
}

template <class Base>
Acad::ErrorStatus DraftingOn<Base>::dxfInFields(AcDbDxfFiler* filer) {
  this->assertWriteEnabled();
  if (!hasDxfRecord()) {
    if (const Acad::ErrorStatus es = Base::dxfInFields(filer); es != Acad::eOk) return es;
    return filing::readWholeRecord<Base>(filer, *this);
  }
  clearRecord();
  int version = 0;
  if (Base::dxfInFields(filer) != Acad::eOk ||
      !filing::readDxfVersion(filer, this->isA()->name(), version))
    return filer->filerStatus();
  // Refused before any of the class's own groups is read. With a current version of 401, a stored
  // 402 stops here while 4 or 401 goes on to readDxfRecord.
  if (version > currentVersion()) return kNewerVersion;
  if (const Acad::ErrorStatus es = readDxfRecord(filer); es != Acad::eOk) return es;
  return filing::readWholeRecord<Base>(filer, *this);
}

template <class Base>
void DraftingOn<Base>::writeDxfRecord(AcDbDxfFiler*) const {}

template <class Base>
Acad::ErrorStatus DraftingOn<Base>::readDxfRecord(AcDbDxfFiler* filer) {
  return filer->filerStatus();
}

template <class Base>
void DraftingOn<Base>::drawOrAppend(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities,
                                  AcDbEntity* figure, std::intptr_t marker, Takes takes) const {
  // Ownership of the figure is taken at once: the drawing branch deletes it on return, and the
  // other releases it to the array, whose holder must then delete it.
  std::unique_ptr<AcDbEntity> owned(figure);
  if (mode) {
    mode->subEntityTraits().setSelectionMarker(marker);
    drawAsPart(mode, *owned, *this);
    return;
  }
  owned->setLayer(this->layerId());
  if (takes == Takes::kLayerAndColour) owned->setColor(this->color());
  entities.append(owned.release());
}

template <class Base>
AcDbObjectId DraftingOn<Base>::liveOrNull(AcDbObjectId id) {
  return filing::isLive(id) ? id : AcDbObjectId::kNull;
}

// A null world draw does nothing. A save type other than 1 or 2 leaves the fill type as it was.
void saveAsProxy(AcDbEntity& entity, AcGiWorldDraw* mode, AcDb::SaveType st) {
  if (!mode) return;
  if (st == 1) mode->subEntityTraits().setFillType(kAcGiFillNever);
  if (st == 2) mode->subEntityTraits().setFillType(kAcGiFillAlways);
  entity.worldDraw(mode);
}

template <class Base>
void DraftingOn<Base>::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) {
  saveAsProxy(*this, mode, st);
}

template <class Base>
bool DraftingOn<Base>::subWorldDraw(AcGiWorldDraw* mode) {
  this->assertReadEnabled();
  // M_DrawPxaEnt needs an array even when drawing. Anything an override puts in it belongs to this
  // call and is deleted below.
  AcDbVoidPtrArray scratch;
  M_DrawPxaEnt(mode, scratch);
  for (void* made : scratch) delete static_cast<AcDbEntity*>(made);
  return true;
}

template <class Base>
Acad::ErrorStatus DraftingOn<Base>::subExplode(AcDbVoidPtrArray& entities) const {
  this->assertReadEnabled();
  // The null world draw makes drawOrAppend add new entities to the array instead of drawing them,
  // so the caller owns what it receives.
  M_DrawPxaEnt(nullptr, entities);
  return Acad::eOk;
}

template <class Base>
void DraftingOn<Base>::subList() const {
  this->assertReadEnabled();
  Base::subList();
  listFields();
}

template <class Base>
void DraftingOn<Base>::M_WriteStr(AcDbDwgFiler* filer, CString text) const {
  ::M_WriteStr(filer, text);
}

template <class Base>
void DraftingOn<Base>::M_ReadStr(AcDbDwgFiler* filer, CString& text) const {
  ::M_ReadStr(filer, text);
}

template <class Base>
void DraftingOn<Base>::M_WriteHardId(AcDbDwgFiler* filer, AcDbObjectId id) const {
  filing::writeHardId(filer, id);
}

template <class Base>
void DraftingOn<Base>::M_PrintList(CString leftLabel, CString leftValue, CString rightLabel,
                                 CString rightValue) const {
  ::M_PrintList(leftLabel, leftValue, rightLabel, rightValue);
}

template <class Base>
CString DraftingOn<Base>::M_GetStyleName(AcDbObjectId id) const {
  return filing::quotedRecordName(id);
}

// The template bodies live in this source file, so a further base class needs its own
// instantiation here and its extern declaration in the header.
template class DraftingOn<AcDbEntity>;
template class DraftingOn<AcDbRasterImage>;

}  // namespace plandb
