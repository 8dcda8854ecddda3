/*
 * Makes a set the host's current selection and prints its size, for a set the caller holds or one
 * gathered from the whole drawing.
 */
#include "object/tools/selection/report_selection.h"

#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"

namespace object {

void M_ReportSelection(const ads_name selection, const CString& kind) {
  Adesk::Int32 count = 0;
  acedSSLength(selection, &count);
  // The || skips the question up to the limit: 5000 entities get grips unasked, 5001 asks.
  const bool grips =
      count <= kMostGripped || M_GetYesNo(L"\n实体数目很多,需要亮显吗[是(Y)/否(N)]?", 0) == 1;
  if (grips)
    acedSSSetFirst(selection, nullptr);
  else
    acedSSSetFirst(nullptr, selection);
  acutPrintf(L"\n已将%d个%s实体添加到当前选择集。", static_cast<int>(count), kind.GetString());
}

void M_SelectAllAndReport(const resbuf* filter, const CString& kind) {
  SelectionSetGuard found;
  if (acedSSGet(L"X", nullptr, nullptr, filter, found.name()) != RTNORM) return;
  M_ReportSelection(found.name(), kind);
}

}  // namespace object
