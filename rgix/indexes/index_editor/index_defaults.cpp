#include "rgix/indexes/index_editor/index_defaults.h"

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "rgix/common/data_folder.h"

namespace rgix {
namespace {

// The smallest stored string: an empty 8-bit one.
constexpr ULONGLONG kMinStringBytes = 1;

int readDefaults(const CString& path, CStringArray& list) {
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return 0;
  CArchive ar(&file, CArchive::load);
  int count = 0;
  if (!ar.readCount(count, kMinStringBytes)) return 0;
  for (int i = 0; i < count; ++i) {
    CString text;
    ar >> text;
    if (!ar.ok()) {
      list.RemoveAll();
      return 0;
    }
    list.Add(text);
  }
  return 1;
}

int writeDefaults(const CStringArray& list, CString* why) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << int(list.GetSize());
    for (int i = 0; i < list.GetSize(); ++i) ar << list[i];
    ar.Close();
  }
  const std::vector<BYTE>& bytes = memory.bytes();
  return M_WriteDataFile(kIndexDefaults,
                         {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, why);
}

}  // namespace

int ReadWriteIndexDefaults(CDialog*, CStringArray& list, int mode, CString* why) {
  if (mode == 1) return writeDefaults(list, why);
  CString path;
  if (!M_GetDataFilePath(kIndexDefaults, path)) return 0;
  list.RemoveAll();
  return readDefaults(path, list);
}

void FillGridFromArray(CDialog* dialog, const CStringArray& list) {
  auto* grid = dialog ? dynamic_cast<CGridCtrl*>(dialog->GetDlgItem(kDialogGrid)) : nullptr;
  if (!grid) return;
  const int columns = grid->GetColumnCount();
  if (list.GetSize() != (grid->GetRowCount() - 1) * columns) return;
  for (int i = 0; i < list.GetSize(); ++i) grid->SetItemText(1 + i / columns, i % columns, list[i]);
}

}  // namespace rgix
