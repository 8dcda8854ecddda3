// The report lists of the naming dialogs: bound to their control, emptied of rows and columns,
// given their columns and the extended style of full-row selection, grid lines, header drag and
// drop and several work areas.
#pragma once

#include <span>

#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace pxa {

struct ReportColumn {
  const wchar_t* heading;
  int characters;  // the width: this many times the width of "龙", plus 15 pixels
};

void setUpReportList(CDialog& dialog, int id, CListCtrl& list,
                     std::span<const ReportColumn> columns);

}  // namespace pxa
