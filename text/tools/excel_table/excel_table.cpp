/*
 * Turns a flat, row-by-row list of cell strings into centred texts and grid lines. drawCellTable
 * first gets the right edges of the columns, counted in characters, and then scales them by the
 * text height: 0.8 h a character across, 2 h a row down, with y falling from the corner. The texts
 * are made before the lines, and one set of edges serves both, so they stay aligned.
 */
#include "text/tools/excel_table/excel_table.h"

#include <algorithm>

#include "host/db/text.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/append_entity.h"

namespace text {
namespace {

constexpr int kNarrowest = 4;

void makeCellText(const CString& string, const AcGePoint3d& centre, double h, AcDbObjectId style,
                  const CString& layer) {
  auto* text = new AcDbText(centre, string.GetString(), style, h, 0);
  text->setHorizontalMode(AcDb::kTextCenter);
  // With centre and middle modes the host places the text by its alignment point, so that point
  // has to be set as well.
  text->setVerticalMode(AcDb::kTextVertMid);
  text->setAlignmentPoint(centre);
  text->setLayer(layer.GetString());
  appendOrDelete(text);
}

}  // namespace

std::vector<int> columnRightEdges(const CStringArray& cells, int columns) {
  std::vector<int> widths(columns, kNarrowest);
  for (int i = 0; i < cells.GetSize(); ++i)
    widths[i % columns] = std::max(widths[i % columns], cells[i].GetLength());
  std::vector<int> edges;
  int edge = 0;
  // Widths 4, 7 and 6 give the edges 6, 15 and 23.
  for (int width : widths) edges.push_back(edge += width + 2);
  return edges;
}

void drawCellTable(const CStringArray& cells, int columns, const AcGePoint3d& corner, double h,
                   AcDbObjectId style, const CString& layer) {
  // Must come before the divisions by columns and before edges.back(), which needs at least one
  // edge.
  if (columns <= 0) return;
  const std::vector<int> edges = columnRightEdges(cells, columns);
  const int rows = static_cast<int>(cells.GetSize()) / columns;
  const double x = corner.x, y = corner.y, bottom = y - 2 * h * rows;
  for (int i = 0; i < cells.GetSize(); ++i) {
    const int row = i / columns, column = i % columns;
    const int left = column == 0 ? 0 : edges[column - 1];
    // The middle of a column is 0.8 h times half of left plus right, hence 0.4 h; a row's middle
    // lies h below its top line.
    makeCellText(cells[i],
                 AcGePoint3d(x + 0.4 * h * (left + edges[column]), y - (2 * row + 1) * h, 0), h,
                 style, layer);
  }
  M_MakeLine(layer, AcGePoint3d(x, y, 0), AcGePoint3d(x, bottom, 0));
  for (int edge : edges)
    M_MakeLine(layer, AcGePoint3d(x + 0.8 * h * edge, y, 0),
               AcGePoint3d(x + 0.8 * h * edge, bottom, 0));
  const double right = x + 0.8 * h * edges.back();
  // Runs to rows inclusive, as the last pass draws the bottom border.
  for (int m = 0; m <= rows; ++m)
    M_MakeLine(layer, AcGePoint3d(x, y - 2 * h * m, 0), AcGePoint3d(right, y - 2 * h * m, 0));
}

}  // namespace text
