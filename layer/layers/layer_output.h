// LayerOut: the drawing's layer table as a new workbook, a row of nine texts a layer.
#pragma once

#include <vector>

#include "host/office/table_file.h"
#include "host/win/arrays.h"

namespace layer {

// The nine captions: 图层名称, 显示, 冻结, 锁定, 颜色, 线型, 线宽, 打印式样, 打印.
CStringArray layerOutputColumns();
// One row per named layer of the working drawing, in table order.
std::vector<TableRow> layerOutputRows();

}  // namespace layer
