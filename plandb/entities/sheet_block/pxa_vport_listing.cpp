// The plan-sheet block's listing: the host's entity rows, then, on a line of their own, five rows
// of two lines, each label right-aligned in ten characters with ideographic spaces.
#include "host/base/cstring.h"
#include "host/rx/print.h"
#include "plandb/entities/sheet_block/pxa_vport.h"

namespace {

CString yesNo(int flag) { return flag != 0 ? L"是" : L"否"; }

CString integer(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

CString corner(const AcGePoint3d& p) {
  CString text;
  text.Format(L"%.3f,%.3f", p.x, p.y);
  return text;
}

void printLine(const CString& label, const CString& value) {
  if (label.IsEmpty()) return;
  const CString padded =
      CString(L"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000") + label;
  acutPrintf(L"%s:  %s\n", padded.Right(10).GetString(), value.GetString());
}

}  // namespace

void AcdbPxaVport::M_PrintList(CString, CString label1, CString value1, CString label2,
                               CString value2) const {
  printLine(label1, value1);
  printLine(label2, value2);
}

void AcdbPxaVport::subList() const {
  assertReadEnabled();
  AcDbBlockReference::subList();
  acutPrintf(L"\n");  // the host's rows end without one
  M_PrintList(L"\n", L"左下点", corner(m_minPt), L"右上点", corner(m_maxPt));
  M_PrintList(L"\n", L"隐藏对象数", integer(m_hideObjIds.length()), L"隐藏图层数",
              integer(m_hideLayIds.length()));
  M_PrintList(L"\n", L"边界顶点数", integer(m_borderPts.length()), L"图层颜色数",
              integer(m_layColors.length()));
  M_PrintList(L"\n", L"位置颜色", integer(m_placeColor), L"图层显示类型",
              m_layShowType != 0 ? L"仅显示指定图层" : L"仅隐藏指定图层");
  M_PrintList(L"\n", L"显示位置", yesNo(m_showPlace), L"显示边界", yesNo(m_showBoundary));
  acutPrintf(L"\n");
}
