// CMergeLayer: every entity of one layer, in every space and block definition, put on another;
// the emptied layer purged. The dialog stays open for further merges.
#pragma once

#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace layer {

// Puts every entity on the from-layer (model, layouts, block definitions) that opens for
// writing on the to-layer; true when at least one moved.
bool MoveLayerEntities(const CString& fromLayer, const CString& toLayer);

class CMergeLayer : public CDialog {
 public:
  enum : int { kToLayer = 1011, kFromLayer = 1012 };
  static const DialogTemplate kTemplate;

  explicit CMergeLayer(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;

  void FillLayerCombos();

 private:
  CComboBox from_;
  CComboBox to_;
};

}  // namespace layer
