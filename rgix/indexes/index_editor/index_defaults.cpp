/*
 * Moves the default index texts between rgix.dat, a flat list and a dialog's grid, with the list
 * running row after row so that file and grid agree on where each text belongs.
 */
#include "rgix/indexes/index_editor/index_defaults.h"

#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "rgix/common/data_folder.h"

namespace rgix {
namespace {

int writeDefaults(const CStringArray& list, CString* why) {
  // The whole content is built in memory before the file is touched.
  const std::vector<BYTE> bytes = indexDefaultsBytes(list);
  return M_WriteDataFile(kIndexDefaults,
                         {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, why);
}

}  // namespace

int ReadWriteIndexDefaults(CDialog*, CStringArray& list, int mode, CString* why) {
  if (mode == 1) return writeDefaults(list, why);
  CString path;
  if (!M_GetDataFilePath(kIndexDefaults, path)) {
    if (why) *why = M_NoDataFolderReason(kIndexDefaults);
    return 0;
  }
  const plandb::ParameterFileRead read = readIndexDefaults(path, list);
  // The reason is overwritten after a good read too, so callers should judge by the return value.
  if (why) *why = read.why;
  return read.complete() ? 1 : 0;
}

void FillGridFromArray(CDialog* dialog, const CStringArray& list) {
  auto* grid = dialog ? dynamic_cast<CGridCtrl*>(dialog->GetDlgItem(kDialogGrid)) : nullptr;
  if (!grid) return;
  const int columns = grid->GetColumnCount();
  if (list.GetSize() != (grid->GetRowCount() - 1) * columns) return;
  // With nine columns, text 10 lands in row 1 + 10 / 9 = 2, column 10 % 9 = 1.
  for (int i = 0; i < list.GetSize(); ++i) grid->SetItemText(1 + i / columns, i % columns, list[i]);
}

}  // namespace rgix
