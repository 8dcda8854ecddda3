/*
 * Loads and stores the title and columns of a table as one archive. Both directions finish their
 * work on the side first: reading fills local copies, writing fills a memory file, and only a
 * complete result reaches the caller or the disk.
 */
#include "rgix/indexes/reports/field_sets.h"

#include <vector>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/rx/print.h"
#include "plandb/helpers/failures.h"
#include "rgix/common/data_folder.h"

namespace rgix {
namespace {

// An archive string is at least its length byte.
constexpr ULONGLONG kMinPairBytes = 2;

}  // namespace

int M_ReadFieldSet(CString fileName, CString& title, CStringArray& pairs, CString* why) {
  CString path;
  if (fileName.IsEmpty()) return 0;
  if (!M_GetDataFilePath(fileName, path)) {
    if (why) *why = M_NoDataFolderReason(fileName);
    return 0;
  }
  CFile file;
  if (!file.Open(path, CFile::modeRead)) {
    if (why)
      *why = M_FileReason(path, CString(L"表头文件无法读取(") + file.errorText().c_str() + L")");
    return 0;
  }
  CArchive ar(&file, CArchive::load);
  CString readTitle;
  ar >> readTitle;
  int count = 0;
  CStringArray read;
  // The count is checked against the bytes left before the loop trusts it: 5 columns need at least
  // 10 bytes.
  if (ar.ok() && ar.readCount(count, kMinPairBytes))
    for (int i = 0; i < 2 * count && ar.ok(); ++i) {
      CString text;
      ar >> text;
      read.Add(text);
    }
  if (!ar.ok()) {
    acutPrintf(L"\n表头文件%s已损坏!", fileName.GetString());
    return 0;
  }
  title = readTitle;
  // Appends, so a caller wanting only this file's columns passes an empty array.
  pairs.Append(read);
  return 1;
}

int M_WriteFieldSet(CString fileName, const CString& title, const CStringArray& pairs) {
  CString path;
  if (fileName.IsEmpty() || !M_GetDataFilePath(fileName, path)) return 0;
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << title << int(pairs.GetSize() / 2);
    // The count and the loop both ignore a caption without a number: 5 strings give count 2 and
    // four strings written.
    for (int i = 0; i + 1 < pairs.GetSize(); i += 2) ar << pairs[i] << pairs[i + 1];
    ar.Close();
    if (!ar.ok()) return 0;
  }
  const std::vector<BYTE>& bytes = memory.bytes();
  return writeFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}) ? 1
                                                                                                : 0;
}

}  // namespace rgix
