// The icon view of a list control: where its items stand and where a label goes in a sorted list.
#pragma once

#include "host/win/controls_report.h"

// The cell of an item in rows of kIconCellWidth as wide as the list (one cell at least).
CRect pxaIconCell(const ReportState& list, int item);
// Where a label goes in a list sorted ascending: after every label that does not come after it,
// letter case aside.
int pxaSortedLabelIndex(const ReportState& list, const CString& label);
