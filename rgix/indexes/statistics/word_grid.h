// A table of a Word document drawn as plain geometry: a rectangle per cell and a centred text
// per non-empty cell, scaled so that the smallest row is 1.4 text heights high.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "plandb/helpers/word_file/word_file.h"

namespace rgix {

// Places the cells of a rows × columns grid in points: left and top from the top-left corner
// (y downwards negative), a cell no cell stands at takes the width of the one above it, a row's
// cells without a height take the row's smallest (or the table's smallest), and a vertically
// merged cell grows over the rows it covers. Answers the drawing units per point for the text
// height: 1.4 × height over the smallest cell height (1.5 × height when none has one).
double M_LayoutWordCells(std::vector<WordCell>& cells, int rows, int columns, double textHeight);
// The cell's outline and, for a non-empty text, the text in its middle, at base + scale × (u, v)
// for a point (u, v) in points, on the layer.
void DrawWordCell(const CString& layer, const CString& text, const AcGePoint3d& base, double scale,
                  double left, double top, double right, double bottom, double fontSize,
                  AcDbObjectId style);

}  // namespace rgix
