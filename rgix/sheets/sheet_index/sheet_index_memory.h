// What the sheet index and sheet drawing commands remember from the module's load to its unload.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "rgix/module_state.h"

namespace rgix {

struct SheetIndexMemory {
  // The sequence labels of the sheet index blocks.
  std::vector<CString> sequenceLabels = {L"序号1", L"序号2", L"序号3", L"序号4", L"序号5", L"序号6",
                                         L"序号7", L"序号8", L"序号9", L"序号A", L"序号B"};
  // The next parcel numbers of tuzevalu and TuZeKzb.
  CString xrefSheetNumber = L"A-01";
  CString sheetNumber = L"A-01";
  // The last base area of addarea, and DrwSmallRd's road width and orthogonal mode.
  double baseArea = 0;
  double smallRoadWidth = 3.0;
  int smallRoadOrtho = 1;
};

// The area's one instance, reset when the module unloads.
inline SheetIndexMemory& sheetIndexMemory() { return remembered<SheetIndexMemory>(); }

}  // namespace rgix
