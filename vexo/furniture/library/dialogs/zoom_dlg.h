// The zoom window CZoomDlg (dialog 117, "图块放大显示"): one library block at a time, large, in a
// visual style chosen from the current drawing's, read from its own copy of the library drawing.
#pragma once

#include <memory>

#include "host/plot/gs_preview.h"
#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"

class AcDbDatabase;

namespace vexo {

class CZoomDlg : public CAcUiDialog {
 public:
  enum : int { kStyleBox = 127, kPageUp = 262, kPageDown = 263, kPreview = 1068 };
  static const DialogTemplate kTemplate;
  static constexpr const wchar_t* kDefaultStyle = L"缺省";

  // The library file, the block's name, the browser's block list and the index to start from.
  CZoomDlg(const CString& libraryPath, const CString& blockName, CListCtrl* blocks, int current,
           CWnd* parent = nullptr);
  ~CZoomDlg() override;

  int currentIndex() const { return m_current; }
  CGsPreviewCtrl& preview() { return m_preview; }

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;
  // Shows the block in the window's own library drawing; titles the window after it.
  void ShowZoomBlock();
  void OnStyleChange();
  LRESULT OnSize(WPARAM, LPARAM size);

 private:
  void fillStyles();

  CString m_path, m_block;
  CListCtrl* m_blocks;
  int m_current;
  std::unique_ptr<AcDbDatabase> m_library;
  CGsPreviewCtrl m_preview;
  CComboBox m_styles;
};

}  // namespace vexo
