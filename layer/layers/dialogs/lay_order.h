// CLayOrder: the drawing's layers on the left, the display order (bottom first) on the right;
// OK keeps the order in orderParm.dat and stacks the drawing's layers in it.
#pragma once

#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "plandb/helpers/parameter_file.h"

namespace layer {

class CLayOrder : public CDialog {
 public:
  enum : int {
    kLayers = 1012,
    kOrder = 1013,
    kMoveToOrder = 1014,
    kMoveToLayers = 1015,
    kDefaultOrder = 1026,
  };
  static const DialogTemplate kTemplate;

  explicit CLayOrder(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  void LoadOrder();
  void ListOtherLayers();
  void OnMoveToOrder();
  void OnMoveToLayers();
  void OnDefaultOrder();

 private:
  // Into the layer list at its place in ascending order of names.
  void addToLayers(const CString& name);

  CListCtrl layers_;
  CListCtrl order_;
  plandb::ParameterFileRead read_;  // how orderParm.dat read when the dialog opened
};

}  // namespace layer
