// The listing (LIST): the host's lines, then the run's rows of two labelled values each.
#include <algorithm>
#include <iterator>

#include "host/rx/print.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/filing/list_texts.h"

namespace plandb {

namespace {

using filing::quoted;
using filing::yesNo;
using pipes::ListRow;
using pipes::RunFields;

// Section shapes by type modulo 3, facilities by code modulo 4.
constexpr const wchar_t* kShapes[] = {L"圆形", L"方形", L"圆形和方形"};
// The callers take the code modulo 4, so any filed number stays inside the table: code 5 reads
// entry 1. The codes are unsigned, so the remainder cannot be negative.
constexpr const wchar_t* kFacilities[] = {L"管井", L"无", L"水体出口", L"雨水口"};

// The pattern must hold exactly one floating-point conversion, because Format takes its arguments
// unchecked and is given one double.
CString format(const wchar_t* pattern, double value) {
  CString text;
  text.Format(pattern, value);
  return text;
}

CString real2(double value) { return format(L"%.2f", value); }
// Three decimals keep small values such as a roughness of 0.013 readable, which real2 would show
// as 0.01.
CString real3(double value) { return format(L"%.3f", value); }

// The 16-bit fields widen to int on the way in, which matches the %d conversion.
CString integer(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

// The count of wells, empty for none.
CString wellCount(std::size_t n) {
  CString text;
  // A precision of zero prints no digits for the value 0, so a run without wells shows an empty
  // text while 5 wells show 5. The cast is needed because %d expects an int and the count is a
  // size_t.
  text.Format(L"%.d", static_cast<int>(n));
  return text;
}

// Reads through record(), which does not check the open state; listRows does that once before any
// row function runs.
const RunFields& of(const PipeRun& run) { return run.record().fields; }

// The rows of the gravity runs; rows 1 and 8 take the kind's labels.
// clang-format off
constexpr ListRow kGravityRows[] = {
    {nullptr,      [](const PipeRun& r) { return quoted(of(r).name); },
     L"管线编号",   [](const PipeRun& r) { return quoted(of(r).code); }},
    {L"管线类型",   [](const PipeRun& r) { return quoted(kShapes[of(r).type % 3]); },
     L"贴图材质",   [](const PipeRun& r) { return r.M_GetMatName(of(r).materialId); }},
    {L"管线材料",   [](const PipeRun& r) { return quoted(of(r).pipemat); },
     L"粗糙系数",   [](const PipeRun& r) { return real3(of(r).roughness); }},
    {L"检查井数量", [](const PipeRun& r) { return wellCount(r.record().wells.size()); },
     L"管线长度",   [](const PipeRun& r) { return real2(r.M_GetLength()); }},
    {L"文字高度",   [](const PipeRun& r) { return real2(of(r).texthgt); },
     L"标注字串",   [](const PipeRun& r) { return quoted(of(r).dimtxt); }},
    {L"造价参数",   [](const PipeRun& r) { return real2(of(r).cost); },
     L"字体样式",   [](const PipeRun& r) { return r.M_GetStyleName(of(r).txtstyId); }},
    {L"线条宽度",   [](const PipeRun& r) { return real2(of(r).linewith); },
     L"线型比例",   [](const PipeRun& r) { return real2(of(r).lnscale); }},
    {nullptr,      [](const PipeRun& r) { return r.M_GetStyleName(of(r).lntype); },
     L"起始桩号",   [](const PipeRun& r) { return real2(of(r).stakenum); }},
    {L"链接主管",   [](const PipeRun& r) { return CString(of(r).linkId.isNull() ? L"否" : L"是"); },
     L"链接井号",   [](const PipeRun& r) { return integer(of(r).linknum); }},
    {L"显示纵断面", [](const PipeRun& r) { return yesNo(of(r).viewsectflg); },
     L"是否为现状", [](const PipeRun& r) { return yesNo(of(r).isoldflg); }},
    {L"显示井号",   [](const PipeRun& r) { return yesNo(of(r).viewcodeflg); },
     L"显示标注",   [](const PipeRun& r) { return yesNo(of(r).viewtextflg); }},
    {L"显示管井",   [](const PipeRun& r) { return yesNo(of(r).viewcirflg); },
     L"起点设施",   [](const PipeRun& r) { return quoted(kFacilities[of(r).leftblock % 4]); }},
    {L"终点设施",   [](const PipeRun& r) { return quoted(kFacilities[of(r).righblock % 4]); },
     L"备注",       [](const PipeRun& r) { return quoted(of(r).remark); }},
};

// The functions capture nothing, so they convert to plain pointers and the table can be constant.
// Here the type is listed as its number, not as a shape name, and most sizes have three decimals.
// The last row has one pair only: its second function is null, and listRows must test for that
// before calling it.
constexpr ListRow kSupplyRows[] = {
    {L"给水管名",   [](const PipeRun& r) { return quoted(of(r).name); },
     L"管线编号",   [](const PipeRun& r) { return quoted(of(r).code); }},
    {L"管线材料",   [](const PipeRun& r) { return quoted(of(r).pipemat); },
     L"标注字串",   [](const PipeRun& r) { return quoted(of(r).dimtxt); }},
    {L"字体样式",   [](const PipeRun& r) { return r.M_GetStyleName(of(r).txtstyId); },
     L"粗糙系数",   [](const PipeRun& r) { return real3(of(r).roughness); }},
    {L"起始桩号",   [](const PipeRun& r) { return real3(of(r).stakenum); },
     L"线条宽度",   [](const PipeRun& r) { return real3(of(r).linewith); }},
    {L"线型比例",   [](const PipeRun& r) { return real3(of(r).lnscale); },
     L"文字高度",   [](const PipeRun& r) { return real3(of(r).texthgt); }},
    {L"造价参数",   [](const PipeRun& r) { return real3(of(r).cost); },
     L"管线类型",   [](const PipeRun& r) { return integer(of(r).type); }},
    {L"是否为现状", [](const PipeRun& r) { return yesNo(of(r).isoldflg); },
     L"显示井号",   [](const PipeRun& r) { return yesNo(of(r).viewcodeflg); }},
    {L"显示标注",   [](const PipeRun& r) { return yesNo(of(r).viewtextflg); },
     L"显示纵断面", [](const PipeRun& r) { return yesNo(of(r).viewsectflg); }},
    {L"管型",       [](const PipeRun& r) { return integer(of(r).pipetype); },
     L"贴图材质",   [](const PipeRun& r) { return r.M_GetMatName(of(r).materialId); }},
    {L"线条类型",   [](const PipeRun& r) { return r.M_GetStyleName(of(r).lntype); },
     L"管线长度",   [](const PipeRun& r) { return real2(r.M_GetLength()); }},
    {L"备注",       [](const PipeRun& r) { return quoted(of(r).remark); },
     L"",           nullptr},
};
// clang-format on

constexpr std::size_t kLineTypeRow = 7;

}  // namespace

// Prints one line per row, in table order, calling each value function on this run at that moment,
// so nothing is cached between listings. A row must have a first function, which is called
// untested; a null second one gives an empty text.
void PipeRun::listRows(std::span<const ListRow> rows) const {
  assertReadEnabled();
  // The host's own lines come first, so the run's rows follow them in the listing.
  AcDbEntity::subList();
  for (const ListRow& row : rows)
    M_PrintList(row.label1, row.value1(*this), row.label2,
                row.value2 ? row.value2(*this) : CString());
  acutPrintf(L"\n");
}

void GravityRun::subList() const {
  // The shared table is constant and serves every gravity run, while two labels depend on the
  // object. Each call therefore fills in a local copy, which needs to live only until listRows
  // returns.
  ListRow rows[std::size(kGravityRows)];
  std::copy(std::begin(kGravityRows), std::end(kGravityRows), rows);
  // Rows 0 and 7 have a null first label in the table, so both must be set before the rows are
  // printed. The indexes follow the order of kGravityRows: a row inserted ahead of the line type
  // moves it, and kLineTypeRow has to move with it.
  rows[0].label1 = nameLabel_;
  rows[kLineTypeRow].label1 = lineTypeLabel_;
  listRows(rows);
}

}  // namespace plandb

// All the labels of the supply table are fixed, so it is passed on without a copy.
void AcdbPxaxgSupwt::subList() const { listRows(plandb::kSupplyRows); }
