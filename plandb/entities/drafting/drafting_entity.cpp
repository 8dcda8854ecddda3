#include "plandb/entities/drafting/drafting_entity.h"

#include <memory>

#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/entity_parts.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/print_list.h"
#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/filing/string_filer.h"

namespace plandb {

using filing::kNewerVersion;

int DraftingEntity::M_DrawPxaEnt(AcGiWorldDraw*, AcDbVoidPtrArray&) const { return 0; }

Acad::ErrorStatus DraftingEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt16(currentVersion());
  writeRecord(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus DraftingEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  clearRecord();
  const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return filing::readRecordOfVersion(
      filer, currentVersion(), [&](Adesk::UInt16 version) { return readRecord(filer, version); });
}

Acad::ErrorStatus DraftingEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk || !hasDxfRecord()) return es;
  filer->writeItem(AcDb::kDxfSubclass, isA()->name());
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(currentVersion()));
  writeDxfRecord(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus DraftingEntity::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (!hasDxfRecord()) return AcDbEntity::dxfInFields(filer);
  clearRecord();
  const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  int version = 0;
  if (es != Acad::eOk || !filing::readDxfVersion(filer, isA()->name(), version))
    return filer->filerStatus();
  if (version > currentVersion()) return kNewerVersion;
  return readDxfRecord(filer);
}

void DraftingEntity::writeDxfRecord(AcDbDxfFiler*) const {}

Acad::ErrorStatus DraftingEntity::readDxfRecord(AcDbDxfFiler* filer) {
  return filer->filerStatus();
}

void DraftingEntity::drawOrAppend(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities,
                                  AcDbEntity* figure, std::intptr_t marker, Takes takes) const {
  std::unique_ptr<AcDbEntity> owned(figure);
  if (mode) {
    mode->subEntityTraits().setSelectionMarker(marker);
    drawAsPart(mode, *owned, *this);
    return;
  }
  owned->setLayer(layerId());
  if (takes == Takes::kLayerAndColour) owned->setColor(color());
  entities.append(owned.release());
}

AcDbObjectId DraftingEntity::liveOrNull(AcDbObjectId id) {
  return filing::isLive(id) ? id : AcDbObjectId::kNull;
}

void saveAsProxy(AcDbEntity& entity, AcGiWorldDraw* mode, AcDb::SaveType st) {
  if (!mode) return;
  if (st == 1) mode->subEntityTraits().setFillType(kAcGiFillNever);
  if (st == 2) mode->subEntityTraits().setFillType(kAcGiFillAlways);
  entity.worldDraw(mode);
}

void DraftingEntity::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) {
  saveAsProxy(*this, mode, st);
}

bool DraftingEntity::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  AcDbVoidPtrArray scratch;
  M_DrawPxaEnt(mode, scratch);
  for (void* made : scratch) delete static_cast<AcDbEntity*>(made);
  return true;
}

Acad::ErrorStatus DraftingEntity::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  M_DrawPxaEnt(nullptr, entities);
  return Acad::eOk;
}

void DraftingEntity::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  listFields();
}

void DraftingEntity::M_WriteStr(AcDbDwgFiler* filer, CString text) const {
  ::M_WriteStr(filer, text);
}

void DraftingEntity::M_ReadStr(AcDbDwgFiler* filer, CString& text) const {
  ::M_ReadStr(filer, text);
}

void DraftingEntity::M_WriteHardId(AcDbDwgFiler* filer, AcDbObjectId id) const {
  filing::writeHardId(filer, id);
}

void DraftingEntity::M_PrintList(CString leftLabel, CString leftValue, CString rightLabel,
                                 CString rightValue) const {
  ::M_PrintList(leftLabel, leftValue, rightLabel, rightValue);
}

CString DraftingEntity::M_GetStyleName(AcDbObjectId id) const {
  return filing::quotedRecordName(id);
}

}  // namespace plandb
