// A legend drawn from chosen rows: a grid of framed cells below and right of the insertion point,
// each with a solid sample in its layer's colour, the land-use code in a circle or the row's
// library symbol, and the legend text; the title "图例" above.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "vexo/furniture/legends/tuli_table.h"

namespace vexo {

inline constexpr const wchar_t* kLegendLibrary = L"用户图例.dwg";

// The upper left corner of the cell of chosen row i with C columns and text height h.
AcGePoint3d LegendCellOrigin(const AcGePoint3d& at, double h, int columns, int i);
// The left end of the title's base line: placed by the column count alone.
AcGePoint3d LegendTitlePosition(const AcGePoint3d& at, double h, int columns);

// One cell: frame, sample and mark or block, text.
void DrawTuliCell(const AcGePoint3d& origin, const CString& frameLayer, const TuliRow& row,
                  double h, AcDbObjectId style);
// The solid fill over the four corners on the row layer's standard layer, and the code mark for a
// row without block.
void DrawSolidSample(const CString& frameLayer, const CString& rowLayer, const CString& insertBlock,
                     const AcGePoint3d corners[4], double codeHeight, AcDbObjectId style);
// The land-use code of a layer whose key begins with "YD-", upper case, in a circle.
void DrawCodeMark(const CString& frameLayer, const CString& fillLayer, double x, AcDbObjectId style,
                  const AcGePoint3d& centre);
// The row's symbol at the centre, scale h / 4: the drawing's block, else the legend library's
// copied in; nothing when neither has it.
void InsertTuliBlock(const CString& frameLayer, const AcGePoint3d& centre, const CString& name,
                     double h);
// The whole legend at the world point: cells of the rows with a name, then the title.
void DrawLegend(const AcGePoint3d& at, const std::vector<TuliRow>& rows, double h, int columns);

}  // namespace vexo
