// The control-index review window (dialog 214, "指标审查"): what the drawing holds for one table
// of a regulatory plan, listed by mode; in modes 1 and 101 "确认" hands back a text of findings.
#pragma once

#include <vector>

#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "vexo/checks/review/review_rows.h"

namespace vexo::dialogs {

class CViewRgix : public CDialog {
 public:
  enum : int { kList = 1000, kStatus = 1068 };
  static const DialogTemplate kTemplate;

  explicit CViewRgix(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  int m_mode = 0;
  int m_item = 0;  // the row of the list's last item change
  CString m_result;
  CString m_caption = L"指标审查";
  double m_population = 0;  // planned, in 10,000 persons

  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  // The list's operations.
  void AddRow(const ReviewRow& texts);
  void SetCell(int row, int column, const CString& text);
  void AddColumn(const wchar_t* heading, int width);

 private:
  void OnItemChanged(Notification& n);
  LRESULT OnSize(WPARAM type, LPARAM size);
  std::vector<ReviewRow> shownRows() const;
  void fill();

  CListCtrl m_list;
};

}  // namespace vexo::dialogs
