#include "pipeline/calc/calc_commands.h"
#include "pipeline/calc/dialogs/rain_cal_dlg.h"
#include "pipeline/calc/network_design.h"
#include "pipeline/calc/result_tables.h"
#include "pipeline/common/opened_run.h"
#include "pipeline/selection/pipe_selection.h"
#include "plandb/entities/pipes/pipes.h"

namespace pipeline {
namespace {

// One picked pipe's result rows under the table's heads in the result window; a pipe that does
// not open as the class gives no cells, and the window then shows no grid.
template <class Pipe, class Rows>
void showResultTable(int (*select)(int, AcDbObjectIdArray&), ResultTable table, Rows rows) {
  AcDbObjectIdArray ids;
  if (!select(1, ids) || ids.length() != 1) return;
  CRainCalDlg dialog;
  appendResultHeads(table, dialog.m_heads);
  if (OpenedRun<Pipe> pipe(ids[0], AcDb::kForRead); pipe) rows(*pipe, dialog.m_cells);
  dialog.m_title = resultTitle(table);
  dialog.DoModal();
}

}  // namespace

void GetDrainCal() {
  showResultTable<AcdbPxaxgDrain>(
      &M_SelectDrains, ResultTable::kDrain,
      [](const AcdbPxaxgDrain& p, CStringArray& cells) { p.M_GetRinCalRet(cells); });
}

void GetSewgCal() {
  showResultTable<AcdbPxaxgSewage>(
      &M_SelectSewages, ResultTable::kSewage,
      [](const AcdbPxaxgSewage& p, CStringArray& cells) { p.M_GetRinCalRet(cells); });
}

// The rows recompute the storm flows from the storm parameters as they are now.
void GetRainCal() {
  const RainParmSet& set = rainParmSet();
  const AcGeDoubleArray params = rainDesignParameters(set);
  showResultTable<AcdbPxaxgRain>(&M_SelectRains, ResultTable::kRain,
                                 [&](const AcdbPxaxgRain& p, CStringArray& cells) {
                                   p.M_GetRinCalRet(set.formula, params, cells);
                                 });
}

void GetSupwtCal() {
  showResultTable<AcdbPxaxgSupwt>(
      &M_SelectSupwts, ResultTable::kSupply,
      [](const AcdbPxaxgSupwt& p, CStringArray& cells) { p.M_GetRinCalRet(cells); });
}

}  // namespace pipeline
