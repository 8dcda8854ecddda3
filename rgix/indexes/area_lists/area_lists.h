// Area sums of parcels by land-use code, and the list of existing units.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/arrays.h"

namespace rgix {

// Running sums per code in order of first appearance; codes compared without regard to case.
class CodeSums {
 public:
  struct Entry {
    CString code;
    double sums[2];
  };
  void add(const CString& code, double first, double second = 0);
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Gross and net areas of the parcels that open, a mixed parcel's share r going to its second
// code when 0 < r < 1.
CodeSums M_SumLandAreas(const AcDbObjectIdArray& lands);
// Floor areas, shared the same way (the first sum of each entry).
CodeSums M_SumBuildingAreas(const AcDbObjectIdArray& lands);
// The command-line lists of both.
CString M_LandAreaText(const CodeSums& sums);
CString M_BuildingAreaText(const CodeSums& sums);

// The table "现状单位情况一览表" of the parcels marked as current state, with its total row.
void M_CollectUnitTable(const AcDbObjectIdArray& lands, CStringArray& heads, CStringArray& cells);

}  // namespace rgix
