// The pipeline lengths by layer, and the drainage long-section table.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace object {

// One row of the statistics: the layer of its key and its total.
struct PipeLengthRow {
  CString layer;
  const wchar_t* name;
  double total = 0;
};

// The twenty rows in their order, totals 0.
std::vector<PipeLengthRow> pipeLengthRows();
// Adds each polyline's length to the first row of its layer (case ignored).
void addPipeLengths(const AcDbObjectIdArray& pipes, std::vector<PipeLengthRow>& rows);
// The report: the heading, a line per row with a length, the total.
CString pipeLengthReport(const std::vector<PipeLengthRow>& rows);

}  // namespace object
