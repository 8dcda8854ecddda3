// The earthwork grid and its record "TfGrid" in the drawing's "pxa_dict": (10 origin)
// (40 spacing) (90 columns) (90 rows).
#pragma once

#include "host/ge/point3d.h"

namespace vexo {

// Node (c, r) lies at (origin.x + c * spacing, origin.y - r * spacing); square (c, r) has node
// (c, r) as its upper-left corner.
struct TfGridInfo {
  AcGePoint3d origin;  // upper-left corner, world coordinates
  double spacing = 0;
  int columns = 0;  // squares across
  int rows = 0;     // squares down
};

// The message of a missing or unusable grid.
inline constexpr const wchar_t* kGridError = L"\n网格数据错误，请重新生成网格!";

// Stores the record, replacing an earlier one; makes "pxa_dict" when missing. 0 when there is no
// drawing or "pxa_dict" holds something other than a dictionary (nothing is replaced then).
int TfSaveGrid(const AcGePoint3d& origin, double spacing, int columns, int rows);
// Reads the record: group 10 the origin, 40 the spacing, the first two 90s the counts; values
// whose group is missing keep what the caller put in them. 1 when it held at least one of those
// groups and gives a spacing above 0 and counts not below 0; else prints kGridError and answers
// 0 (without a drawing, 0 and no message).
int TfLoadGrid(AcGePoint3d& origin, double& spacing, int& columns, int& rows);
int TfLoadGrid(TfGridInfo& grid);

}  // namespace vexo
