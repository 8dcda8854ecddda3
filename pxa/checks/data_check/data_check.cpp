// The checker: its report lines, the layer checks and the item selections with their presence
// checks.
#include "pxa/checks/data_check/data_check.h"

#include <algorithm>
#include <iterator>

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/data_check/check_items.h"

namespace pxa {
namespace {

constexpr int kTableColumns = 3;

constexpr const wchar_t* kExemptNames[] = {
    L"Defpoints",    L"0",           L"定义点",      L"ZZ-用地规划", L"ZZ-道路交通", L"ZZ-村民安置",
    L"ZZ-电力电信", L"ZZ-给水排水", L"ZZ-公共设施", L"ZZ-控制指标", L"ZZ-绿地系统",
};

struct DrawingLayer {
  CString name;
  AcCmColor colour;
};

// The drawing's layers in table order; empty when the table does not open.
std::vector<DrawingLayer> drawingLayers() {
  std::vector<DrawingLayer> layers;
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return layers;
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  if (!table) return layers;
  for (AcDbObjectId id : table->recordIds()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    const wchar_t* name = nullptr;
    if (layer && layer->getName(name) == Acad::eOk)
      layers.push_back({CString(name), layer->color()});
  }
  return layers;
}

// A colour value of the table is a colour index when its top byte is 0, else a complete colour
// value (an index colour among them).
bool sameColour(const AcCmColor& colour, unsigned long value) {
  return value >> 24 ? colour.color() == value : colour.colorIndex() == static_cast<long>(value);
}

// The first row of the standard table whose layer name matches without regard to case, or -1.
int namedRow(const CStringArray& rows, const CString& name) {
  for (int row = 0; row < rows.GetSize() / kTableColumns; ++row)
    if (rows[row * kTableColumns + 1].CompareNoCase(name) == 0) return row;
  return -1;
}

// The row that stands for the layer: its own, or for a land-use layer without one ("YD-R2") the
// row of its nearest parent ("YD-R"), as the table gives such layers their colour; -1 for none.
int standardRow(const CStringArray& rows, const CString& name) {
  int row = namedRow(rows, name);
  const CStringArray parents = M_LandUseParentKeys(name);
  for (int i = 0; i < parents.GetSize() && row < 0; ++i) row = namedRow(rows, parents[i]);
  return row;
}

// Appends "\n<line>、<text><names>。" and moves the line number on.
void appendListLine(CString& report, unsigned& line, const CString& text,
                    const CStringArray& names) {
  report.AppendFormat(L"\n%u、%s%s。", line++, text, quotedNameList(names));
}

}  // namespace

int isExemptLayer(const CString& name) {
  if (name.Find(L"-边框") > 0) return 1;
  return std::any_of(std::begin(kExemptNames), std::end(kExemptNames),
                     [&name](const wchar_t* exempt) { return name.CompareNoCase(exempt) == 0; })
             ? 1
             : 0;
}

CString quotedNameList(const CStringArray& names) {
  CString list;
  const int count = names.GetSize();
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += (i == count - 1) ? L"和" : L"、";
    list += L"\"" + names[i] + L"\"";
  }
  return list;
}

CAllDataChk::CAllDataChk() : m_prefix(L"没有找到符合标准的") {}

int CAllDataChk::reportIfEmpty(AcDbObjectIdArray ids, CString name, CString& report,
                               unsigned& line) {
  if (!ids.isEmpty()) return 0;
  report.AppendFormat(L"\n%u、%s%s。", line++, m_prefix, name);
  return 1;
}

int CAllDataChk::checkLayerNames(CString& report, unsigned& line) {
  const std::vector<DrawingLayer> layers = drawingLayers();
  CStringArray rows;
  CDWordArray colours;
  M_ReadLayFile(rows, colours);
  CStringArray wrong;
  for (const DrawingLayer& layer : layers)
    if (standardRow(rows, layer.name) < 0 && !isExemptLayer(layer.name)) wrong.Add(layer.name);
  if (wrong.IsEmpty()) return 0;
  CString text;
  text.Format(L"总计%d个图层，图层名称不符合要求的有%d个，分别为：", static_cast<int>(layers.size()),
              wrong.GetSize());
  appendListLine(report, line, text, wrong);
  return 1;
}

// Compared only while the table's rows and colours agree in number; a row's colour value stands
// for the host colour it names.
int CAllDataChk::checkLayerColours(CString& report, unsigned& line) {
  const std::vector<DrawingLayer> layers = drawingLayers();
  CStringArray rows;
  CDWordArray colours;
  M_ReadLayFile(rows, colours);
  if (rows.GetSize() / kTableColumns != colours.GetSize()) return 0;
  CStringArray wrong;
  for (const DrawingLayer& layer : layers) {
    const int row = standardRow(rows, layer.name);
    if (row >= 0 && !sameColour(layer.colour, colours[row])) wrong.Add(layer.name);
  }
  if (wrong.IsEmpty()) return 0;
  CString text;
  text.Format(L"图层颜色不符合要求的有%d个，分别为：", wrong.GetSize());
  appendListLine(report, line, text, wrong);
  return 1;
}

void CAllDataChk::addFilterItem(int code, const CString& text, AcGeIntArray& codes,
                                CStringArray& texts) {
  addKeyFilterPair(code, text, codes, texts);
}

int CAllDataChk::selectItem(int item, AcDbObjectIdArray& ids) {
  const CheckItem* row = findCheckItem(item);
  if (!row) return 0;
  AcGeIntArray codes;
  CStringArray texts;
  for (const FilterPair& pair : itemFilterPairs(*row))
    addFilterItem(pair.code, CString(pair.text.c_str()), codes, texts);
  ResbufChain filter(M_BuildList(codes, texts));
  if (!filter) return 0;
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  return M_GetObjectIdsBySname(selection.name(), ids);
}

int CAllDataChk::checkPresence(int item, CString& report, unsigned& line) {
  const CheckItem* row = findCheckItem(item);
  if (!row || !row->reportName) return 0;
  AcDbObjectIdArray ids;
  selectItem(item, ids);
  return reportIfEmpty(ids, row->reportName, report, line);
}

}  // namespace pxa
