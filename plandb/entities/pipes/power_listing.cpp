/*
 * Prints the fields of a power line as rows of two label and value pairs, with empty texts filling
 * the second half where a field stands alone. Values are turned into text first, ids into names.
 */
#include "host/rx/print.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/helpers/filing/list_texts.h"

void AcdbPxaxgPower::listFields() const {
  using plandb::filing::integer;
  using plandb::filing::quoted;
  using plandb::filing::real2;
  using plandb::filing::yesNo;
  CString poles;
  // With a precision of zero, a count of 0 prints as nothing.
  poles.Format(L"%.d", static_cast<int>(m_poles.size()));
  double length = 0;
  // Adds up the spans in space, so slopes make it longer than the plan distance.
  M_GetLength(length);
  M_PrintList(L"线路名称", quoted(m_name), L"线路编号", quoted(m_code));
  M_PrintList(L"线路类型", quoted(m_type), L"电压等级", M_GetVolText());
  M_PrintList(L"走廊宽度", real2(m_waywidth), L"线路回数", integer(m_loopnum));
  M_PrintList(L"电杆数量", poles, L"线路长度", real2(length));
  M_PrintList(L"线条宽度", real2(m_linewith), L"线型比例", real2(m_lnscale));
  M_PrintList(L"文字高度", real2(m_texthgt), L"标注字串", quoted(m_dimtxt));
  M_PrintList(L"造价参数", real2(m_cost), L"字体样式", M_GetStyleName(m_txtstyId));
  M_PrintList(L"架空线型", M_GetStyleName(m_lntype), L"贴图材质", M_GetMatName(m_materialId));
  M_PrintList(L"是否为电缆", yesNo(m_underflg), L"是否为现状", yesNo(m_isoldflg));
  M_PrintList(L"是否显示编号", yesNo(m_viewcodeflg), L"是否显示标注", yesNo(m_viewtextflg));
  M_PrintList(L"是否显示走廊", yesNo(m_viewWayflg), L"", L"");
  M_PrintList(L"备注", quoted(m_remark), L"", L"");
  acutPrintf(L"\n");
}
