/*
 * Pole line filing helpers store flags as booleans, and both the readers and takePoles change
 * their target only when the filer reports success, so a failed read leaves the earlier value in
 * place.
 */
#include "host/db/filer/dwgfiler.h"
#include "plandb/entities/pipes/pole_line.h"

namespace plandb {

void PoleLine::writeFlag(AcDbDwgFiler* filer, int flag) { filer->writeBoolean(flag != 0); }

void PoleLine::readFlag(AcDbDwgFiler* filer, int& flag) {
  Adesk::Boolean value = false;
  if (filer->readBoolean(&value) == Acad::eOk) flag = value ? 1 : 0;
}

void PoleLine::readId(AcDbDwgFiler* filer, AcDbObjectId& id) {
  AcDbHardPointerId read;
  if (filer->readHardPointerId(&read) == Acad::eOk) id = read;
}

void PoleLine::takePoles(AcDbDwgFiler* filer, std::vector<LinePole> poles) {
  if (filer->filerStatus() == Acad::eOk) m_poles = std::move(poles);
}

}  // namespace plandb
