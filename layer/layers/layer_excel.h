// The standard layer table to and from a workbook: the captions ID, 图层名, 颜色, 线型 in the
// first row, one row a layer below, colours as "r;g;b" or an index.
#pragma once

#include "host/base/cstring.h"
#include "layer/layers/layer_table.h"

namespace layer {

// Writes the table into "Sheet1" of the data folder's template "EXCEL表格.xlt", saved as the
// workbook `path`: true when written, else false and why (without the template, say).
bool writeLayerWorkbook(const CString& path, const LayerTable& table, CString& why);

enum class WorkbookRead { kRead, kNoSheet, kNotFourColumns };
// Reads the first sheet into `rows` (emptied only when the sheet has the four columns): the key,
// layer name, colour and linetype of each row, in sheet order, duplicates kept. Without a sheet
// `why` says why.
WorkbookRead readLayerWorkbook(const CString& path, LayerTable& rows, CString& why);

}  // namespace layer
