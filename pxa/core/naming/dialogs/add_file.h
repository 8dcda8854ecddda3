// CAddFile ("选择对应标准文件名"): a standard name and kind for one file, chosen from the names
// its stage offers and not yet given to another file, or typed.
#pragma once

#include <vector>

#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace pxa {

class CAddFile : public CDialog {
 public:
  enum : int { kFileName = 145, kStandardName = 138, kKind = 142, kBlackAndWhite = 151, kList = 166 };
  static const DialogTemplate kTemplate;

  explicit CAddFile(CWnd* parent = nullptr);

  CString m_fileName, m_standardName, m_kind;
  BOOL m_blackAndWhite = FALSE;
  int m_stage = 3;
  // The standard names of the owner's rows; null when no owner is known (then nothing is offered).
  const std::vector<CString>* m_assigned = nullptr;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

 private:
  void FillStandardNames();
  void OnItemChanged(Notification& n);

  CListCtrl m_list;
};

}  // namespace pxa
