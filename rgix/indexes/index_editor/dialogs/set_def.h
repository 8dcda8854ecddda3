// CSetDef: the grid of default control indexes per land use, kept in rgix.dat.
#pragma once

#include <memory>

#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "plandb/helpers/parameter_file.h"

namespace rgix {

class CSetDef : public CDialog {
 public:
  enum : int { kFrame = 238, kGrid = 100 };
  enum : UINT { kLoadDefaults = 417 };
  static const DialogTemplate kTemplate;

  explicit CSetDef(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

 private:
  void createGrid();
  void OnLoadDefaults();

  std::unique_ptr<CGridCtrl> grid_;
  plandb::ParameterFileRead read_;  // how rgix.dat read when the dialog opened
};

}  // namespace rgix
