// The land-use balance rebuilt from the control-index blocks: areas grouped by land use, the
// balance rows of the class table with their shares, the list with per-capita areas and
// remarks, and the findings the remarks make.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "vexo/checks/review/review_rows.h"

namespace vexo {

struct LandUseGroup {
  CString code;
  double area;  // square metres
};
// Groups the blocks' land areas by code cut to the level (0 the first character, 1 two, 2 the
// whole code), after the two groups that take every block's road and green areas ("S" and "G"
// at level 0, else "S1" and "G2"). 1 when a group beyond those two was added; no groups at all
// without blocks.
int CollectLandUseGroups(int level, std::vector<LandUseGroup>& groups);

struct BalanceRow {
  CString code, name, areaText, shareText;
};
// The rows of the class table (then the unlisted groups) whose area is not 0: area in hectares,
// share of all land (totals and class E) or of the built-up land. 1 when any row was made.
int BuildBalanceRows(const std::vector<LandUseGroup>& groups, std::vector<BalanceRow>& rows);

// One list row: the texts with the per-capita area (population in 10,000 persons) and the
// remark of the class.
ReviewRow AddBalanceRow(const CString& number, const CString& name, const CString& code,
                        const CString& areaText, const CString& shareText, double population);

// The list of the balance review laid out from the balance rows.
std::vector<ReviewRow> FillBalanceList(const std::vector<BalanceRow>& rows, double population);

// The numbered remarks of the list, and the line of the four main classes when their shares add
// up to less than 60 or more than 75.
CString BalanceFindings(const std::vector<ReviewRow>& list);

enum BalanceColumn : int {
  kBalanceNumber,
  kBalanceName,
  kBalanceCode,
  kBalanceArea,
  kBalanceShare,
  kBalancePerCapita,
  kBalanceRemark
};

}  // namespace vexo
