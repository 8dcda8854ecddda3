/*
 * Turns the layer table of the working drawing into rows of text and writes them to a workbook the
 * user names. LayerOutCmd asks for the path, lets layerOutputRows visit the layers read-only, and
 * passes captions and rows to the Excel writer together. Captions and cells are matched by
 * position alone, so kCaptions and the list in rowOf must change together.
 */
#include "layer/layers/layer_output.h"

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/command.h"
#include "host/rx/print.h"
#include "layer/layers/layer_records.h"
#include "layer/layers/layers_commands.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/working_database.h"

namespace layer {
namespace {

constexpr const wchar_t* kCaptions[] = {L"图层名称", L"显示", L"冻结",     L"锁定", L"颜色",
                                        L"线型",     L"线宽", L"打印式样", L"打印"};

const wchar_t* yesNo(bool yes) { return yes ? L"是" : L"否"; }

// A true colour gives its three parts, as "255,0,0"; other colours give their index, as "7".
CString colourText(const AcCmColor& colour) {
  CString text;
  if (colour.isByColor())
    text.Format(L"%d,%d,%d", colour.red(), colour.green(), colour.blue());
  else
    text.Format(L"%d", colour.colorIndex());
  return text;
}

// The three named settings are sorted out first because they are not widths. The rest are
// hundredths of a millimetre: 25 gives "0.25毫米".
CString lineWeightText(AcDb::LineWeight weight) {
  switch (weight) {
    case AcDb::kLnWtByLayer: return L"随层";
    case AcDb::kLnWtByBlock: return L"随块";
    case AcDb::kLnWtByLwDefault: return L"默认";
    default: break;
  }
  CString text;
  text.Format(L"%.2f毫米", int(weight) * 0.01);
  return text;
}

CString linetypeName(AcDbObjectId linetype) {
  // A linetype that does not open leaves the name empty, and the row is still written.
  Opened<AcDbLinetypeTableRecord> record(linetype, AcDb::kForRead);
  std::wstring name;
  if (record) record->getName(name);
  return name.c_str();
}

TableRow rowOf(const AcDbLayerTableRecord* layer, const std::wstring& name) {
  const CString texts[] = {name.c_str(),
                           yesNo(!layer->isOff()),
                           yesNo(layer->isFrozen()),
                           yesNo(layer->isLocked()),
                           colourText(layer->color()),
                           linetypeName(layer->linetypeObjectId()),
                           lineWeightText(layer->lineWeight()),
                           layer->plotStyleName().c_str(),
                           layer->isPlottable() ? L"开" : L"关"};
  TableRow row;
  // Each cell is stored as text, so a layer named "0" or a colour "7" does not become a number in
  // the sheet.
  for (const CString& text : texts) row.push_back(CellValue::ofText(text.str()));
  return row;
}

}  // namespace

CStringArray layerOutputColumns() {
  CStringArray columns;
  for (const wchar_t* caption : kCaptions) columns.Add(caption);
  return columns;
}

std::vector<TableRow> layerOutputRows() {
  std::vector<TableRow> rows;
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord* layer) {
    std::wstring name;
    layer->getName(name);
    if (!name.empty()) rows.push_back(rowOf(layer, name));
  });
  return rows;
}

void LayerOutCmd() {
  CString path;
  // The drawing is tested first, so without one the user is not asked for a file name.
  if (!plandb::workingDatabase() || !M_GetExcelOutFileName(path)) return;
  const std::vector<TableRow> rows = layerOutputRows();
  if (rows.empty()) return;  // no layer table
  CString why;
  // Success is the value 1 exactly; other results are reported as a failure with the reason.
  if (M_WriteToExcel(path, L"Sheet1", layerOutputColumns(), rows, &why) == 1)
    acutPrintf(L"\n输出成功!");
  else
    M_ReportFailure(L"\n输出失败!", why);
}

}  // namespace layer
