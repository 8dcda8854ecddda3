#include "rgix/sheets/layouts/tuze_layer_file.h"

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"

namespace rgix {
namespace {

// The smallest stored string: an empty 8-bit one.
constexpr ULONGLONG kMinStringBytes = 1;

}  // namespace

int readTuzeLayerFile(const CString& path, CStringArray& cells, int& columns) {
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return 0;
  CArchive ar(&file, CArchive::load);
  int rows = 0;
  ar >> rows >> columns;
  if (!ar.ok() || rows < 0 || columns < 0) return 0;
  const ULONGLONG count = ULONGLONG(rows) * ULONGLONG(columns);
  if (count * kMinStringBytes > ar.remaining()) return 0;
  CStringArray read;
  for (ULONGLONG i = 0; i < count; ++i) {
    CString text;
    ar >> text;
    if (!ar.ok()) return 0;
    read.Add(text);
  }
  cells.Copy(read);
  return 1;
}

int writeTuzeLayerFile(const CString& path, const CStringArray& cells, std::wstring& why) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << int(cells.GetSize() / kTuzeLayerColumns) << int(kTuzeLayerColumns);
    for (int i = 0; i < cells.GetSize(); ++i) ar << cells[i];
    ar.Close();
  }
  const std::vector<BYTE>& bytes = memory.bytes();
  return writeFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                             &why)
             ? 1
             : 0;
}

}  // namespace rgix
