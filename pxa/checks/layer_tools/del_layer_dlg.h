// CDelLayer ("清除图层"): a layer chosen or typed, its contents moved to layer "0", then purged.
#pragma once

#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace pxa {

class CDelLayer : public CDialog {
 public:
  enum : int { kLayerName = 224 };
  static const DialogTemplate kTemplate;

  explicit CDelLayer(CWnd* parent = nullptr);

  CString m_layerName;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  // Every layer but "0" into the combo box, emptied first.
  void fillLayerList();
  // Every entity of every block record on the layer (letter case aside) moved to layer "0",
  // with its sub-entities and a block reference's attributes.
  static void moveLayerContents(const CString& name);
  // The layer erased when the purge filter finds nothing using it.
  static void purgeLayer(const CString& name);
  // 1 when the layer table still holds the name.
  static int layerExists(const CString& name);

 private:
  CComboBox m_layers;
};

}  // namespace pxa
