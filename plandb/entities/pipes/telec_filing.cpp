/*
 * Saves and loads the telecom line's record as a plain sequence of values without tags. Both
 * methods must therefore visit the same fields in the same order and widths: pole count, poles,
 * ids, numbers, texts, flags. A new field needs a higher currentVersion and a version test in
 * readRecord, as the text style id has.
 */
#include "host/db/filer/dwgfiler.h"
#include "plandb/entities/pipes/telec.h"

void AcdbPxaxgTelec::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_poles.size()));
  for (const plandb::LinePole& pole : m_poles) {
    filer->writeUInt16(pole.number);
    filer->writePoint3d(pole.position);
    filer->writeDouble(pole.height);
    filer->writeDouble(pole.labelDist);
    filer->writeDouble(pole.labelOffset);
  }
  M_WriteHardId(filer, m_materialId);
  M_WriteHardId(filer, m_lntype);
  M_WriteHardId(filer, m_txtstyId);
  filer->writeUInt16(m_loopnum);
  filer->writeUInt16(m_volrat);
  for (double v : {m_texthgt, m_linewith, m_lnscale, m_cost, m_waywidth}) filer->writeDouble(v);
  filer->writePoint3d(m_sectpt);
  for (const CString* text : {&m_dimtxt, &m_name, &m_code, &m_type, &m_remark})
    M_WriteStr(filer, *text);
  for (int flag : {m_underflg, m_isoldflg, m_viewcodeflg, m_viewtextflg, m_viewWayflg,
                   m_viewsectflg, m_txtlntypeflg})
    writeFlag(filer, flag);
}

bool AcdbPxaxgTelec::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // Tested before the first read, so an unknown version consumes nothing from the filer.
  if (version != 1 && version != 2) return false;
  // The poles gather in a local list and go to the line through takePoles after the last flag.
  std::vector<plandb::LinePole> poles = readPoles(filer, [&](plandb::LinePole& pole) {
    filer->readUInt16(&pole.number);
    filer->readPoint3d(&pole.position);
    filer->readDouble(&pole.height);
    filer->readDouble(&pole.labelDist);
    filer->readDouble(&pole.labelOffset);
  });
  readId(filer, m_materialId);
  readId(filer, m_lntype);
  // Version 1 has no text style id; reading one there would shift every later field.
  if (version >= 2) readId(filer, m_txtstyId);
  filer->readUInt16(&m_loopnum);
  filer->readUInt16(&m_volrat);
  for (double* v : {&m_texthgt, &m_linewith, &m_lnscale, &m_cost, &m_waywidth})
    filer->readDouble(v);
  filer->readPoint3d(&m_sectpt);
  for (CString* text : {&m_dimtxt, &m_name, &m_code, &m_type, &m_remark}) M_ReadStr(filer, *text);
  for (int* flag : {&m_underflg, &m_isoldflg, &m_viewcodeflg, &m_viewtextflg, &m_viewWayflg,
                    &m_viewsectflg, &m_txtlntypeflg})
    readFlag(filer, *flag);
  takePoles(filer, std::move(poles));
  return true;
}
