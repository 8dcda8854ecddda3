#include "rgix/parcels/facilities/school_list.h"

#include "host/base/archive.h"
#include "host/base/file.h"

namespace rgix {

bool readSchoolList(const CString& path, std::vector<SchoolRow>& rows) {
  rows.clear();
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return false;
  CArchive ar(&file, CArchive::load);
  int count = 0;
  ar >> count;
  if (!ar.ok()) return true;
  for (int i = 0; i < count; ++i) {
    SchoolRow row;
    for (CString& text : row) ar >> text;
    if (!ar.ok()) break;
    rows.push_back(row);
  }
  return true;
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
