/*
 * Connects the table to its file: loading reads through loadTuliRecords and reports damage, saving
 * writes the bytes of tuliFileBytes, and both look the path up anew each time.
 */
#include "vexo/furniture/legends/tuli_table.h"

#include "plandb/helpers/registry_folders.h"

namespace vexo {

CString TuliParmPath() {
  CString folder;
  return M_GetPxaDataDir(folder) ? folder + kTuliFile : CString(kTuliFile);
}

plandb::ParameterFileRead LoadTuliParm(TuliTable& table) {
  table.clear();
  plandb::ParameterFileRead read = plandb::readParameterFile(
      TuliParmPath(), [&](CArchive& ar) { return loadTuliRecords(ar, table); });
  plandb::tellDamage(read);
  return read;
}

bool SaveTuliParm(const TuliTable& table) {
  // tuliFileBytes relies on three texts for each mask.
  if (!table.consistent()) return false;
  CString why;
  return plandb::writeParameterFile(TuliParmPath(), tuliFileBytes(table), why);
}

}  // namespace vexo
