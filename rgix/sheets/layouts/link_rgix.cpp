// LinkRgix: a sheet index block bound to the parcel chosen in the dialog, by filling it from that
// parcel's values.
#include "rgix/sheets/layouts/dialogs/link_rgix_dlg.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/layouts_memory.h"

namespace rgix {

void CLayout::LinkRgix() {
  AcDbObjectIdArray picked;
  if (!PickIndexBlock(picked)) return;
  LoadLands();
  if (landTags.IsEmpty()) return;
  const int columns = landTags.GetSize();
  CLinkRgixDlg dialog;
  for (int row = 0; row < landPts.length(); ++row) {
    dialog.m_pairs.Add(landVals[row * columns]);
    dialog.m_pairs.Add(columns > 1 ? landVals[row * columns + 1] : CString());
  }
  CString& remembered = layoutsMemory().linkedLandNumber;
  dialog.m_number = remembered;
  if (dialog.DoModal() != IDOK) return;
  remembered = dialog.m_number;
  AcGeIntArray rows;
  for (int row = 0; row < landPts.length(); ++row)
    if (landVals[row * columns].CompareNoCase(remembered) == 0) rows.append(row);
  UpdatePageEnts(picked, rows, 1.0);
}

}  // namespace rgix
