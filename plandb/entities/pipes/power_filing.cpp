/*
 * Writes a power line's record to a drawing and reads it back. The data carries no field names, so
 * both methods must go through the same fields in the same order and with the same types. The
 * version tells the reader which later additions to expect. Most fields are read straight into the
 * members, but the poles are gathered in a local list first.
 */
#include "host/db/filer/dwgfiler.h"
#include "plandb/entities/pipes/power.h"

void AcdbPxaxgPower::writeRecord(AcDbDwgFiler* filer) const {
  // The count goes ahead of the poles so that a reader can tell where they end.
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_poles.size()));
  for (const plandb::LinePole& pole : m_poles) {
    filer->writeUInt16(pole.number);
    filer->writePoint3d(pole.position);
    filer->writeDouble(pole.labelDist);
    filer->writeUInt8(pole.flag);
    filer->writeDouble(pole.spare);
    filer->writeDouble(pole.height);
    filer->writeDouble(pole.labelOffset);
  }
  filer->writeDouble(m_linewith);
  filer->writeDouble(m_lnscale);
  writeFlag(filer, m_underflg);
  filer->writeUInt16(m_loopnum);
  for (const CString* text : {&m_dimtxt, &m_name, &m_code, &m_type, &m_remark})
    M_WriteStr(filer, *text);
  filer->writeDouble(m_cost);
  for (int flag : {m_isoldflg, m_viewcodeflg, m_viewtextflg}) writeFlag(filer, flag);
  filer->writeDouble(m_texthgt);
  filer->writeDouble(m_waywidth);
  filer->writeUInt16(m_volrat);
  writeFlag(filer, m_viewWayflg);
  writeFlag(filer, m_viewsectflg);
  writeFlag(filer, m_txtlntypeflg);
  filer->writePoint3d(m_sectpt);
  M_WriteHardId(filer, m_lntype);
  M_WriteHardId(filer, m_materialId);
  M_WriteHardId(filer, m_txtstyId);
}

// Refuses an unknown version before reading anything. True means only that the version was known;
// read errors stay in the filer's status.
bool AcdbPxaxgPower::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version != 1 && version != 2) return false;
  std::vector<plandb::LinePole> poles = readPoles(filer, [&](plandb::LinePole& pole) {
    filer->readUInt16(&pole.number);
    filer->readPoint3d(&pole.position);
    filer->readDouble(&pole.labelDist);
    filer->readUInt8(&pole.flag);
    filer->readDouble(&pole.spare);
    filer->readDouble(&pole.height);
    filer->readDouble(&pole.labelOffset);
  });
  filer->readDouble(&m_linewith);
  filer->readDouble(&m_lnscale);
  readFlag(filer, m_underflg);
  filer->readUInt16(&m_loopnum);
  for (CString* text : {&m_dimtxt, &m_name, &m_code, &m_type, &m_remark}) M_ReadStr(filer, *text);
  filer->readDouble(&m_cost);
  for (int* flag : {&m_isoldflg, &m_viewcodeflg, &m_viewtextflg}) readFlag(filer, *flag);
  filer->readDouble(&m_texthgt);
  filer->readDouble(&m_waywidth);
  filer->readUInt16(&m_volrat);
  readFlag(filer, m_viewWayflg);
  readFlag(filer, m_viewsectflg);
  // Version 1 has neither this flag nor the text style below. Reading them anyway would shift the
  // fields that follow, so the members keep their values.
  if (version >= 2) readFlag(filer, m_txtlntypeflg);
  filer->readPoint3d(&m_sectpt);
  readId(filer, m_lntype);
  readId(filer, m_materialId);
  if (version >= 2) readId(filer, m_txtstyId);
  // Comes last so that the status covers all reads above; after an error the old poles remain.
  takePoles(filer, std::move(poles));
  return true;
}
