// CRainCalDlg ("水力计算结果查询"): a hydraulic result table in a grid of a resizable window, with
// the office exchange and the drawn table on its buttons. Edits in the grid never reach the pipe.
#pragma once

#include <memory>

#include "host/win/arrays.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"

namespace pipeline {

class CRainCalDlg : public CAcUiDialog {
 public:
  enum : int { kFileOut = 101, kFileIn = 102, kDrawTable = 103, kFrame = 170 };
  static const DialogTemplate kTemplate;

  explicit CRainCalDlg(CWnd* parent = nullptr);
  ~CRainCalDlg() override;

  // Filled by the caller before the dialog runs: the heads, the cells row after row, and the
  // title that replaces the caption.
  CStringArray m_heads, m_cells;
  CString m_title;

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;
  CGridCtrl* grid() const { return grid_.get(); }

 private:
  void OnFileOut();
  void OnFileIn();
  void OnDrawTable();
  LRESULT OnSize(WPARAM, LPARAM size);
  // The buttons along the bottom edge and the frame and grid over the rest of the client area.
  void placeControls(int width, int height);

  std::unique_ptr<CGridCtrl> grid_;
};

}  // namespace pipeline
