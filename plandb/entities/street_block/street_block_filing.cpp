/*
 * Writes the street block to drawing files and DXF and reads it back. A drawing-file record holds
 * the base class's data, a version number, the member ids, the outline with its bulges and then
 * the plain fields in table order; reading has to take them in exactly that order. In DXF the code
 * here handles only the subclass marker and the version, and leaves the rest to the whole-record
 * helpers. Both readers look at the version before any data, so that a record of a newer layout is
 * refused and not misread.
 */
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/entities/street_block/street_block_fields.h"
#include "plandb/helpers/filing/dxf_record.h"
#include "plandb/helpers/filing/record_items.h"

namespace {

// Goes into both kinds of record. A change of the record's layout needs a higher number here and a
// branch of its own in dwgInFields.
constexpr Adesk::UInt16 kCurrentVersion = 1;

}  // namespace

Acad::ErrorStatus AcdbPxaMLand::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt16(kCurrentVersion);
  plandb::filing::writeIdList(filer, m_landIds);
  plandb::filing::writePointsAndBulges(filer, m_outpts, m_outbulges);
  plandb::filing::writeFields<AcdbPxaMLand>(filer, *this, AcdbPxaMLandFields::all);
  return filer->filerStatus();
}

// A record whose counts run past its data fails the filer at its end and is refused.
Acad::ErrorStatus AcdbPxaMLand::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  filer->readUInt16(&version);
  if (version > kCurrentVersion) return plandb::filing::kNewerVersion;
  // Version 0 skips the data and still succeeds, which leaves the street block with the values it
  // had before.
  if (version == 1) {
    plandb::filing::readIdList(filer, m_landIds);
    // The old outline goes first, so that no point or bulge held before the read can stay behind.
    m_outpts.removeAll();
    m_outbulges.removeAll();
    plandb::filing::readPointsAndBulges(filer, m_outpts, m_outbulges);
    plandb::filing::readFields<AcdbPxaMLand>(filer, *this, AcdbPxaMLandFields::all);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcdbPxaMLand::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcdbPxaMLand");
  filer->writeUInt16(AcDb::kDxfInt16, kCurrentVersion);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return plandb::filing::writeWholeRecord<AcDbEntity>(filer, *this);
}

Acad::ErrorStatus AcdbPxaMLand::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk || !filer->atSubclassData(L"AcdbPxaMLand")) return filer->filerStatus();
  resbuf item{};
  if (filer->readResBuf(&item) != Acad::eOk) return filer->filerStatus();
  if (item.restype == AcDb::kDxfInt16) {
    if (static_cast<Adesk::UInt16>(item.resval.rint) > kCurrentVersion)
      return plandb::filing::kNewerVersion;
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return plandb::filing::readWholeRecord<AcDbEntity>(filer, *this);
  }
  // Some other item stands where the version would be. It is handed back for the next reader, and
  // no whole record is looked for.
  AcDbDxfFiler::releaseValue(item);
  filer->pushBackItem();
  return filer->filerStatus();
}
