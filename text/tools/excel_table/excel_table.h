// A worksheet's cells drawn as a plain table: one single-line text a cell, centred in its cell,
// and the grid lines around the cells.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"

namespace text {

// The right edges of the columns in characters: each column as wide as its longest text (at
// least 4) plus 2, summed from the left.
std::vector<int> columnRightEdges(const CStringArray& cells, int columns);

// Draws the cells (row by row, `columns` a row) with the top-left corner at `corner`, text height
// h, the style and the layer. Nothing without columns.
void drawCellTable(const CStringArray& cells, int columns, const AcGePoint3d& corner, double h,
                   AcDbObjectId style, const CString& layer);

}  // namespace text
