// The coordinate marker's drawing-file record (500) and the readers of the older 402, 401 and 4.
#include "host/db/filer/dwgfiler.h"
#include "plandb/entities/drafting/coordinate_marker.h"

namespace {

void readFlag(AcDbDwgFiler* filer, int& flag) {
  Adesk::Boolean value = false;
  if (filer->readBoolean(&value) == Acad::eOk) flag = value ? 1 : 0;
}

}  // namespace

void AcdbPxaZb::writeRecord(AcDbDwgFiler* filer) const {
  filer->writePoint3d(m_pt0);
  filer->writePoint3d(m_pt1);
  filer->writePoint3d(m_pt2);
  filer->writeDouble(m_hgt);
  filer->writeUInt8(m_eq);
  filer->writeDouble(m_ang);
  filer->writeUInt16(m_unit);
  filer->writeUInt16(m_bgunit);
  for (int flag : {m_mmflg, m_xyflg, m_updflg, m_crossflg, m_viewhgtflg})
    filer->writeBoolean(flag != 0);
  M_WriteStr(filer, m_style);
}

// 500 as written; 402 and 401 (4 alike) in their own order, without the elevation decimals and
// flag, 401 also without the angle: what they lack keeps its value.
bool AcdbPxaZb::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version == 500) {
    filer->readPoint3d(&m_pt0);
    filer->readPoint3d(&m_pt1);
    filer->readPoint3d(&m_pt2);
    filer->readDouble(&m_hgt);
    filer->readUInt8(&m_eq);
    filer->readDouble(&m_ang);
    filer->readUInt16(&m_unit);
    filer->readUInt16(&m_bgunit);
    for (int* flag : {&m_mmflg, &m_xyflg, &m_updflg, &m_crossflg, &m_viewhgtflg})
      readFlag(filer, *flag);
    M_ReadStr(filer, m_style);
    return true;
  }
  if (version != 4 && version != 401 && version != 402) return false;
  filer->readPoint3d(&m_pt0);
  filer->readPoint3d(&m_pt1);
  filer->readPoint3d(&m_pt2);
  filer->readDouble(&m_hgt);
  M_ReadStr(filer, m_style);
  filer->readUInt16(&m_unit);
  for (int* flag : {&m_mmflg, &m_xyflg, &m_updflg, &m_crossflg}) readFlag(filer, *flag);
  filer->readUInt8(&m_eq);
  if (version == 402) filer->readDouble(&m_ang);
  return true;
}
