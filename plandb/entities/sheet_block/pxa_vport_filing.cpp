// The plan-sheet block's record in the drawing file and in DXF, after the block reference's own.
// Drawing file: the version, then the hidden objects, the hidden layers, the place outline and
// the coloured layers each as a count and its items, the place colour, the model window and
// four flags. DXF: the version and the two corners of the model window, then the whole record
// after its record marker.
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/drafting/outline_entity.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "plandb/helpers/filing/dxf_record.h"

namespace {

using plandb::drafting::readGroup;

bool isLive(AcDbObjectId id) { return !id.isNull() && id.isValid() && !id.isErased(); }

// An erased object is filed as a null id.
void writeSoftId(AcDbDwgFiler* filer, AcDbObjectId id) {
  filer->writeSoftPointerId(isLive(id) ? id : AcDbObjectId());
}

void writeIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(ids.length()));
  for (AcDbObjectId id : ids) writeSoftId(filer, id);
}

// Items are taken as they are read, so a count beyond the record allocates nothing and fails the
// filer at the record's end. `take` is called with each id that is not null.
template <class Take>
void readCounted(AcDbDwgFiler* filer, Take take) {
  Adesk::UInt32 n = 0;
  filer->readUInt32(&n);
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) take();
}

void readIds(AcDbDwgFiler* filer, AcDbObjectIdArray& ids) {
  readCounted(filer, [&] {
    AcDbSoftPointerId id;
    if (filer->readSoftPointerId(&id) == Acad::eOk && !id.isNull()) ids.append(id);
  });
}

AcGePoint3d flat(const resbuf& group) {
  const AcGePoint3d p = acdbDxfPoint(group);
  return {p.x, p.y, 0};
}

}  // namespace

void AcdbPxaVport::clearRecord() {
  m_hideObjIds.removeAll();
  m_hideLayIds.removeAll();
  m_borderPts.removeAll();
  m_colorLayIds.removeAll();
  m_layColors.removeAll();
}

Acad::ErrorStatus AcdbPxaVport::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbBlockReference::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt16(kCurrentVersion);
  writeIds(filer, m_hideObjIds);
  writeIds(filer, m_hideLayIds);
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_borderPts.length()));
  for (const AcGePoint2d& p : m_borderPts) filer->writePoint2d(p);
  const int colored = colorListsPair() ? m_colorLayIds.length() : 0;
  filer->writeUInt32(static_cast<Adesk::UInt32>(colored));
  for (int i = 0; i < colored; ++i) {
    writeSoftId(filer, m_colorLayIds[i]);
    filer->writeUInt16(static_cast<Adesk::UInt16>(m_layColors[i]));
  }
  filer->writeUInt16(m_placeColor);
  filer->writePoint3d(m_minPt);
  filer->writePoint3d(m_maxPt);
  for (int flag : {m_showBoundary, m_showPlace, m_layShowType, m_viewflg})
    filer->writeBoolean(flag != 0);
  return filer->filerStatus();
}

Acad::ErrorStatus AcdbPxaVport::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbBlockReference::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;
  if (version < 1) return filer->filerStatus();
  clearRecord();
  readIds(filer, m_hideObjIds);
  readIds(filer, m_hideLayIds);
  readCounted(filer, [&] {
    AcGePoint2d p;
    if (filer->readPoint2d(&p) == Acad::eOk) m_borderPts.append(p);
  });
  readCounted(filer, [&] {
    AcDbSoftPointerId layer;
    Adesk::UInt16 color = 0;
    filer->readSoftPointerId(&layer);
    if (filer->readUInt16(&color) == Acad::eOk && !layer.isNull()) addLayerColor(layer, color);
  });
  filer->readUInt16(&m_placeColor);
  filer->readPoint3d(&m_minPt);
  filer->readPoint3d(&m_maxPt);
  for (int* flag : {&m_showBoundary, &m_showPlace, &m_layShowType, &m_viewflg}) {
    Adesk::Boolean value = false;
    if (filer->readBoolean(&value) == Acad::eOk) *flag = value ? 1 : 0;
  }
  // The id order need not be the one the list was written in once the drawing is read again.
  M_SortHideObjIds();
  return filer->filerStatus();
}

Acad::ErrorStatus AcdbPxaVport::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbBlockReference::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcdbPxaVport");
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(kCurrentVersion));
  filer->writePoint3d(10, m_minPt);
  filer->writePoint3d(11, m_maxPt);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return plandb::filing::writeWholeRecord<AcDbBlockReference>(filer, *this);
}

Acad::ErrorStatus AcdbPxaVport::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbBlockReference::dxfInFields(filer);
  if (es != Acad::eOk || !filer->atSubclassData(L"AcdbPxaVport")) return filer->filerStatus();
  resbuf item{};
  if (!readGroup(filer, AcDb::kDxfInt16, item)) return filer->filerStatus();
  if (item.resval.rint > static_cast<short>(kCurrentVersion)) return Acad::eMakeMeProxy;
  if (!readGroup(filer, 10, item)) return filer->filerStatus();
  m_minPt = flat(item);
  if (!readGroup(filer, 11, item)) return filer->filerStatus();
  m_maxPt = flat(item);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  const Acad::ErrorStatus read = plandb::filing::readWholeRecord<AcDbBlockReference>(filer, *this);
  // The window lies in the plan whatever the record held.
  m_minPt.z = m_maxPt.z = 0;
  return read;
}
