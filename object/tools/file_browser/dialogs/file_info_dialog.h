// CfileInfo (文件信息): edits the free text "文件信息" kept in the current drawing.
#pragma once

#include "host/win/dialog.h"

namespace object::file_browser {

// The key the text is kept under in "pxa_dict".
inline constexpr const wchar_t* kFileInfoKey = L"文件信息";

class CfileInfo : public CDialog {
 public:
  enum : int { kText = 149 };
  static const DialogTemplate kTemplate;

  explicit CfileInfo(CWnd* parent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  CString m_text;
};

}  // namespace object::file_browser
