// DelLayout, SetPlotPline and AutoPlotTuze: commands that work without the sheet parameters.
#include "host/ed/ssfilter.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/sheets/sheet_tools/dialogs/del_layout_dlg.h"
#include "rgix/sheets/sheet_tools/plot_frames.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/sheet_tools_memory.h"

namespace rgix {

void DelLayout() {
  CDelLayoutDlg dialog;
  dialog.DoModal();
}

void SetPlotPline() {
  const CString layers = CString(pxaEscapeWildcards(M_GetLayerText(L"TX-TUZ", 0)).c_str()) + L"," +
                         pxaEscapeWildcards(M_GetLayerText(L"TX-TUK", 0)).c_str();
  resbuf* filter = acutBuildList(RTDXF0, L"LWPOLYLINE", 8, layers.GetString(), 0);
  AcDbObjectIdArray ids;
  if (pickEntities(kPickPlotFrame, true, filter, ids) != RTNORM || ids.length() != 1) return;
  int& counter = sheetToolsMemory().printNumber;
  if (!M_GetInt(kPlotNumber, counter, counter, 0)) return;
  MarkPlotFrame(ids[0], counter);
  ++counter;  // the next default follows, also when the frame could not be opened
}

}  // namespace rgix
