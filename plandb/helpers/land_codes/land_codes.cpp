/*
 * Reads the data folder's land code file into a scratch list and hands the rows to the caller only
 * when the file is whole and wide enough. Failures come back as a status and a reason text, which
 * the exported M_ReadLandCodes drops.
 */
#include "plandb/helpers/land_codes/land_codes.h"

#include <algorithm>

#include "host/base/archive.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/parameter_file.h"

int M_ReadLandCodes(CStringArray& list, int& columnCount, int neededColumns) {
  CString why;
  return plandb::readLandCodes(list, columnCount, neededColumns, why);
}

namespace plandb {

CString landCodeFailure(const ParameterFileRead& read) {
  if (read.error.IsEmpty()) return read.why;
  return M_FileReason(read.path, L"无法读取用地代码表 (" + read.error + L")");
}

int readLandCodes(CStringArray& list, int& columnCount, int neededColumns, CString& why) {
  int n = 0;
  CStringArray read;
  const ParameterFileRead file = readDataFolderFile(
      kLandCodeFile, [&](CArchive& ar) { return loadLandCodeRecords(ar, n, read); });
  if (file.missing() && file.error.IsEmpty()) {
    why = file.why;  // no data folder: the list is left as it was
    return 0;
  }
  list.RemoveAll();
  // Set before the damage check, so a damaged file with a readable count still reports it while
  // its rows are withheld.
  if (n > 0) columnCount = n;
  if (!file.complete()) {
    why = landCodeFailure(file);
    return 0;
  }
  if (n > 0 && n < std::max(neededColumns, kLandCodeMinColumns)) {
    why = M_FileReason(file.path, L"用地代码表的列数不够");
    return 1;
  }
  list.Copy(read);
  if (list.IsEmpty()) why = M_FileReason(file.path, L"用地代码表是空的");
  return 1;
}

}  // namespace plandb
