// CLeaderDlg "引出标注": the texts above and below a leader's landing, offered from the history
// leader.dat, its text style, arrow style, text height and arrow size.
#pragma once

#include "host/db/objectid.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"
#include "text/tools/leaders/leader_history.h"

namespace text {

// The data folder's file of that name; empty without a data folder.
CString dataFolderFile(const CString& name);

class CLeaderDlg : public CDialog {
 public:
  enum : int {
    kUpper = 1086,
    kLower = 1060,
    kStyle = 1082,
    kArrowStyle = 1083,
    kTextHeight = 1013,
    kArrowSize = 1085,
  };
  static const DialogTemplate kTemplate;

  explicit CLeaderDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  ~CLeaderDlg() override = default;

  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  CString m_upper;
  CString m_lower;
  CString m_styleName;
  AcDbObjectId m_style;
  int m_arrowStyle = 0;
  double m_textHeight = 0;
  double m_arrowSize = 0;
  CString m_fileName = L"leader.dat";
  CString m_tag = LeaderHistory::kTag;

 private:
  void fillHistory();
  void fillStyles();

  LeaderHistory history_;
  CComboBox styles_;
  CComboBox uppers_;
  CComboBox lowers_;
};

}  // namespace text
