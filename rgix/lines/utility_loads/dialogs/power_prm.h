// CPowerPrm: the utility load rates per land-use code in a grid, written to PowerParm.dat by OK.
#pragma once

#include <memory>
#include <vector>

#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "rgix/lines/utility_loads/power_parms.h"

namespace rgix {

class CPowerPrm : public CDialog {
 public:
  enum : int { kFrame = 238, kGrid = 100, kDefaults = 355 };
  static const DialogTemplate kTemplate;

  explicit CPowerPrm(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  void FillGrid();

 private:
  void OnDefaults();
  void showRows(const std::vector<PowerRate>& records);

  std::unique_ptr<CGridCtrl> grid_;
  plandb::ParameterFileRead read_;  // how PowerParm.dat read when the dialog opened
};

// Runs CPowerPrm modally.
void M_RunPowerPrm();

}  // namespace rgix
