// CRoadOut: the road information lines as a table, one row per road by class, written to an
// Excel workbook or to a Word document from the data folder's template.
#pragma once

#include "host/db/objectid.h"
#include "host/win/arrays.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace rgix {

class CRoadOut : public CDialog {
 public:
  enum : int { kList = 236, kWordOut = 154 };
  static const DialogTemplate kTemplate;

  explicit CRoadOut(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;  // EXCEL输出
  const MessageMap& GetMessageMap() const override;

  void OnWordOut();
  void InsertColumn(const wchar_t* text, int index, int width, int format);
  void SetCell(const CString& text, int row, int column);
  void AddRow(const CStringArray& texts);
  void FillRows();

  AcDbObjectIdArray m_roadIds;

 private:
  std::vector<CStringArray> shownRows() const;

  CListCtrl m_list;
};

}  // namespace rgix
