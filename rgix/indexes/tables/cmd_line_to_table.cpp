// LineToTable rebuilds a drawing table from the lines and texts of an exploded one.
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/failures.h"
#include "rgix/indexes/tables/line_to_table.h"
#include "rgix/indexes/tables/table_selection.h"
#include "rgix/indexes/tables/tables_commands.h"

namespace rgix {

void LineToTable() {
  ResbufChain filter(acutBuildList(RTDXF0, L"LINE,TEXT,MTEXT,ATTDEF,LWPOLYLINE", 0));
  LooseTable loose;
  for (AcDbObjectId id : SelectFiltered(kPickLooseTable, filter.get()))
    CollectLooseEntity(id, loose);
  const size_t count = loose.texts.size();
  // Positions and styles are matched to the texts by index, so their counts must agree. Otherwise,
  // or without grid points, the command ends without a message.
  if (loose.positions.size() != count || loose.styles.size() != count || loose.gridPoints.empty())
    return;
  std::vector<double> xs, ys;
  GridCoordinates(loose.gridPoints, xs, ys);
  // A text that falls into no cell keeps row 0, column 0.
  std::vector<int> rows(count, 0), columns(count, 0);
  for (size_t k = 0; k < count; ++k) {
    int row = 0, column = 0;
    if (TextCell(xs, ys, loose.positions[k].x, loose.positions[k].y, row, column))
      rows[k] = row, columns[k] = column;
  }
  // Two coordinates bound one row or column, so fewer than two in either direction make no table.
  if (ys.size() < 2 || xs.size() < 2 || loose.heights.size() != count)
    return M_ReportFailure(L"\n合成失败!", L"所选直线不能构成行列表格");
  if (!BuildLineTable(xs, ys, loose, rows, columns))
    return M_ReportFailure(L"\n合成失败!", L"表格无法加入图形");
  acutPrintf(L"\n合成成功!");
}

}  // namespace rgix
