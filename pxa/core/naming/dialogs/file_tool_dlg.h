// CFileToolDlg ("规划成果文件命名"): the planner's files, each given a standard name, a kind and a
// black-and-white mark, copied into the project's folder tree.
#pragma once

#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace pxa {

class CFileToolDlg : public CDialog {
 public:
  enum : int { kFrame = 172, kProject = 145, kStage = 139, kAdd = 158, kList = 143 };
  enum Column : int { kFileName, kStandardName, kKind, kBlackAndWhite, kPath };
  static const DialogTemplate kTemplate;

  explicit CFileToolDlg(CWnd* parent = nullptr);

  int m_stage = 3;
  CString m_stageText = L"送审稿";
  CString m_project = L"控规";
  CString m_rememberedPath;  // the first file of the last addition

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;  // "输出": copies the rows' files, the dialog stays open

  // The rows' standard names (column 1).
  std::vector<CString> StandardNames() const;
  // The controls laid out for a client area of that size: the frame, the edits and the list take
  // the width, the buttons keep their sizes at the right and at the bottom.
  void LayOutControls(int width, int height);

 private:
  void OnAddFiles();
  void OnEditRow(Notification& n);
  void OnStageCloseUp();
  LRESULT OnSize(WPARAM, LPARAM size);

  CListCtrl m_list;
};

}  // namespace pxa
