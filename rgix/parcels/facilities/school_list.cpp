/*
 * Reads and writes the facility rows as an int count followed by four strings a row;
 * loadSchoolRows and writeSchoolList must keep the same order and types.
 */
#include "rgix/parcels/facilities/school_list.h"

#include "host/base/archive.h"

namespace rgix {

bool loadSchoolRows(CArchive& ar, std::vector<SchoolRow>& rows) {
  int count = 0;
  ar >> count;
  for (int i = 0; i < count && ar.ok(); ++i) {
    SchoolRow row;
    for (CString& text : row) ar >> text;
    // A row cut off partway is dropped. The return value reports just a negative count; a short
    // file shows in the archive's state.
    if (ar.ok()) rows.push_back(row);
  }
  return count >= 0;
}

plandb::ParameterFileRead readSchoolList(const CString& path, std::vector<SchoolRow>& rows) {
  rows.clear();
  return plandb::readParameterFile(path, [&](CArchive& ar) { return loadSchoolRows(ar, rows); });
}

bool writeSchoolList(const CString& path, const std::vector<SchoolRow>& rows, std::wstring* why) {
  return pxaWriteArchiveFile(
      path,
      [&](CArchive& ar) {
        ar << int(rows.size());
        for (const SchoolRow& row : rows)
          for (const CString& text : row) ar << text;
      },
      why);
}

}  // namespace rgix
