/*
 * Prints the street block's properties for the LIST command, after those of its base class. The
 * actual figures are worked out from the member parcels at that moment and set between the stored
 * ends of their ranges, so a reader can see which figure has left its range. The values are first
 * turned into text and gathered in rows of two label and value pairs, which are then printed one
 * by one.
 */
#include "host/rx/print.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/print_list.h"

namespace {

using plandb::filing::quoted;
using plandb::filing::real3;
using plandb::filing::yesNo;

// lowest<actual<highest
CString rangeText(double low, double actual, double high) {
  // Nothing is compared here: the signs are printed even when the figure lies outside, as in
  // 1.13<1.50<1.38.
  CString text;
  text.Format(L"%.2f<%.2f<%.2f", low, actual, high);
  return text;
}

}  // namespace

void AcdbPxaMLand::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  AcGeDoubleArray actual;
  // Positions 0 to 5 of the list are used below, in the order in which M_GetValubyLandIds appends
  // them.
  M_GetValubyLandIds(actual);

  CString colour, point, height;
  colour.Format(L"0X%X", m_landColor);
  point.Format(L"(%.3f,%.3f,%.3f)", m_rgixpt.x, m_rgixpt.y, m_rgixpt.z);
  // The actual height comes back as a double among the figures, hence %.0f between two
  // whole-number places.
  height.Format(L"%d<%.0f<%d", m_minBudHeight, actual[5], m_maxBudHeight);

  struct Row {
    const wchar_t* leftLabel;
    CString leftValue;
    const wchar_t* rightLabel;
    CString rightValue;
  };
  const Row rows[] = {
      {L"对象名称", quoted(CString(L"街区地块")), L"地块编号", quoted(m_landIndex)},
      {L"主导属性", quoted(m_landCode), L"地块颜色", colour},
      {L"指标块名称", M_GetStyleName(m_rgixBlockId), L"指标块位置点", point},
      {L"容积率", rangeText(m_minCaseRate, actual[0], m_maxCaseRate), L"建筑密度(%)",
       rangeText(m_minBudRate, actual[1], m_maxBudRate)},
      {L"绿地率(%)", rangeText(m_minGrenRate, actual[2], m_maxGrenRate), L"总建筑面积(万㎡)",
       rangeText(m_minZBudArea, actual[3], m_maxZBudArea)},
      {L"居住建筑面积(万㎡)", rangeText(m_minRBudArea, actual[4], m_maxRBudArea), L"建筑限高(m)",
       height},
      {L"图案名称", quoted(m_htchPatnm), L"图案比例", real3(m_patScale)},
      {L"图案角度(°)", real3(m_patAngle), L"图块比例", real3(m_blockScale)},
      {L"显示色块", yesNo(m_viewsolidflg), L"显示图案", yesNo(m_viewpatflg)},
      {L"显示边界", yesNo(m_viewoutlineflg), L"显示指标块", yesNo(m_viewrgixflg)},
  };
  for (const Row& row : rows)
    M_PrintList(CString(row.leftLabel), row.leftValue, CString(row.rightLabel), row.rightValue);
  acutPrintf(L"\n");
}
