/*
 * Converts facility rows to and from a count followed by four texts a row, and leaves the file
 * handling to the parameter file helpers.
 */
#include "plandb/helpers/school_list.h"

#include "host/base/archive.h"

namespace plandb {

bool loadSchoolRows(CArchive& ar, std::vector<SchoolRow>& rows) {
  int count = 0;
  ar >> count;
  for (int i = 0; i < count && ar.ok(); ++i) {
    SchoolRow row;
    for (CString& text : row) ar >> text;
    // A row cut short by a read error is dropped whole; the rows before it stay.
    if (ar.ok()) rows.push_back(row);
  }
  return count >= 0;
}

ParameterFileRead readSchoolList(const CString& path, std::vector<SchoolRow>& rows) {
  // The loader only appends, so old rows must go first.
  rows.clear();
  return readParameterFile(path, [&](CArchive& ar) { return loadSchoolRows(ar, rows); });
}

std::vector<BYTE> schoolListBytes(const std::vector<SchoolRow>& rows) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << int(rows.size());
    for (const SchoolRow& row : rows)
      for (const CString& text : row) ar << text;
    // Closing flushes the archive's buffer into memory before the bytes are taken.
    ar.Close();
  }
  return memory.bytes();
}

bool writeSchoolList(const CString& path, const std::vector<SchoolRow>& rows, std::wstring* why) {
  CString reason;
  if (writeParameterFile(path, schoolListBytes(rows), reason)) return true;
  if (why) *why = reason.GetString();
  return false;
}

}  // namespace plandb
