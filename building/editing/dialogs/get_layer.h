// CGetLayer ("选择图层"): a layer of the drawing (or a typed name) and whether its entities go to
// the front or the back, for the draw order inside blocks.
#pragma once

#include "host/win/dialog.h"

namespace building {

class CGetLayer : public CDialog {
 public:
  enum : int { kLayer = 1022, kFront = 1043, kBack = 1044 };
  static const DialogTemplate kTemplate;

  explicit CGetLayer(CWnd* parent = nullptr);

  CString m_layerName;  // on OK: the combo's text, chosen or typed
  int m_position = 0;   // 0 to the front (前置), 1 to the back (后置)

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;

 private:
  void OnFront() { m_position = 0; }
  void OnBack() { m_position = 1; }
};

}  // namespace building
