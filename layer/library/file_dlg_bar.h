// CMyDlgBar "DWG文件库": the dockable bar that holds the drawing-file library (CTreeDlg), docked
// at the left or right of the host's frame; FileDlgBar shows it and the unload closes it.
#pragma once

#include <memory>

#include "host/win/control_bars.h"
#include "layer/library/tree_dlg.h"

namespace layer {

class CMyDlgBar : public CAdUiDockControlBar {
 public:
  CMyDlgBar();
  ~CMyDlgBar() override;
  BOOL DestroyWindow() override;
  CTreeDlg* dialog() const { return dialog_.get(); }

 protected:
  BOOL CreateControlBar() override;
  void SizeChanged(const CRect& rect, BOOL floating) override;

 private:
  std::unique_ptr<CTreeDlg> dialog_;
};

// Makes the bar once and shows it.
void FileDlgBarCmd();
// Destroys the bar when there is one.
void CloseFileDlgBar();
// The bar, or null.
CMyDlgBar* fileDlgBar();

}  // namespace layer
