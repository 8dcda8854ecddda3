#include "rgix/sheets/layouts/tuze_layer_file.h"

#include "host/base/archive.h"
#include "host/base/file.h"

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

int hiddenLayerNames(const CStringArray& cells, int columns,
                     CStringArray (&lists)[kViewportKinds]) {
  if (columns != kTuzeLayerColumns) return 0;
  int added = 0;
  for (int first = 0; first + kTuzeLayerColumns <= cells.GetSize(); first += kTuzeLayerColumns)
    for (int kind = 0; kind < kViewportKinds; ++kind)
      if (cells[first + 1 + kind].CompareNoCase(kHiddenState) == 0) {
        lists[kind].Add(cells[first]);
        ++added;
      }
  return added;
}

int writeTuzeLayerFile(const CString& path, const CStringArray& cells, std::wstring& why) {
  auto store = [&](CArchive& ar) {
    ar << int(cells.GetSize() / kTuzeLayerColumns) << int(kTuzeLayerColumns);
    for (int i = 0; i < cells.GetSize(); ++i) ar << cells[i];
  };
  return pxaWriteArchiveFile(path, store, &why) ? 1 : 0;
}

}  // namespace rgix
