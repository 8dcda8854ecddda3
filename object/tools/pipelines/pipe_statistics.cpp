/*
 * Sums polyline lengths by pipe layer and turns the sums into text for the command line.
 * pipeLengthRows makes the rows from the fixed table, addPipeLengths adds into them, and
 * pipeLengthReport reads them without changing them. The caller's vector is the state that passes
 * between the three, so a second addPipeLengths on the same rows adds to the totals already there.
 */
#include "object/tools/pipelines/pipe_statistics.h"

#include "host/db/polyline.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/layers.h"

namespace object {
namespace {

struct StatisticsRow {
  const wchar_t* key;
  const wchar_t* name;
};
constexpr StatisticsRow kStatisticsRows[] = {
    {L"GX-DLLD", L"电力路灯线"},   {L"GX-DLX", L"电力线"},
    {L"GX-DLXZ", L"现状电力线"},   {L"GX-DLZL", L"电力走廊"},
    {L"GX-DXTD", L"微波通道"},     {L"GX-DXX", L"电讯线"},
    {L"GX-DXXZ", L"现状电讯线"},   {L"GX-GSX", L"给水管线"},
    {L"GX-GSXZ", L"现状给水管线"}, {L"GX-PSJQ", L"排水渠"},
    {L"GX-PSX", L"雨污合流管线"},  {L"GX-PSXZ", L"现状雨污合流管线"},
    {L"GX-RLX", L"热力管线"},      {L"GX-RLXZ", L"现状热力管线"},
    {L"GX-RQX", L"燃气管线"},      {L"GX-RQXZ", L"现状燃气管线"},
    {L"GX-WSX", L"污水管线"},      {L"GX-WSXZ", L"现状污水线"},
    {L"GX-YSX", L"雨水管线"},      {L"GX-YSXZ", L"现状雨水管线"}};

}  // namespace

std::vector<PipeLengthRow> pipeLengthRows() {
  std::vector<PipeLengthRow> rows;
  for (const StatisticsRow& row : kStatisticsRows)
    rows.push_back({M_GetLayerText(row.key, 0), row.name, 0});
  return rows;
}

void addPipeLengths(const AcDbObjectIdArray& pipes, std::vector<PipeLengthRow>& rows) {
  for (AcDbObjectId id : pipes) {
    Opened<AcDbPolyline> pipe(id, AcDb::kForRead);
    double length = 0;
    // An id that does not open as a polyline, or whose length cannot be measured, adds nothing.
    if (!pipe || !M_GetCurveLength(pipe.get(), length)) continue;
    const CString layer = M_GetEntLayer(pipe.get());
    for (PipeLengthRow& row : rows)
      if (row.layer.CompareNoCase(layer) == 0) {
        row.total += length;
        break;
      }
  }
}

CString pipeLengthReport(const std::vector<PipeLengthRow>& rows) {
  CString report = L"\n统计结果如下：";
  double sum = 0;
  for (const PipeLengthRow& row : rows) {
    if (row.total <= 0) continue;
    CString line;
    line.Format(L"\n%s总长度为：%.1f。", row.name, row.total);
    report += line;
    // The sum takes the unrounded totals, so it can differ from the printed lines: two rows of
    // 1.04 print as 1.0 each, yet the sum prints as 2.1.
    sum += row.total;
  }
  CString last;
  last.Format(L"\n总长度为：%.1f。", sum);
  return report + last;
}

}  // namespace object
