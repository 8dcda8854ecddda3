// A set handed to the host as its current selection, and said how many of what it holds.
#pragma once

#include "host/base/cstring.h"
#include "host/rx/resbuf.h"

namespace object {

// Above this many entities the planner is asked before they are shown with grips.
inline constexpr long kMostGripped = 5000;

// Makes the set the pickfirst selection, with grips up to kMostGripped entities or when the
// planner says yes, without them otherwise; then prints how many were added, with the kind text.
void M_ReportSelection(const ads_name selection, const CString& kind);

// Selects every entity of the drawing the filter takes and reports them with the kind text;
// nothing is printed when none matches.
void M_SelectAllAndReport(const resbuf* filter, const CString& kind);

}  // namespace object
