// CTextDim "做法标注文字": the text of a construction note, typed in a multi-line box whose seven
// buttons insert area units and signs at the caret.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/dialog.h"

namespace text {

class CTextDim : public CDialog {
 public:
  enum : int { kText = 1057 };
  static const DialogTemplate kTemplate;

  explicit CTextDim(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  ~CTextDim() override = default;

  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  CString m_text;

 private:
  // The text of the insert button, put in place of the box's selection.
  void insertOf(int button);

  CEdit text_;
};

}  // namespace text
