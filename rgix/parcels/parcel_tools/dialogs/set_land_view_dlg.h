// CSetLandViewDlg: the display defaults that new parcels take, kept in LandView.dat.
#pragma once

#include "host/win/dialog.h"
#include "rgix/common/data_folder.h"

namespace rgix {

class CSetLandViewDlg : public CDialog {
 public:
  enum : int {
    kUnitName = 1159,
    kColourFill = 1152,
    kPattern = 1158,
    kOutline = 1153,
    kFacilities = 1160,
    kIndexBlock = 1154,
    kIndexLeader = 1161,
    kCode = 1155,
    kCodeCircle = 1156,
    kHollowCircle = 1157,
    kWidth = 261,
  };
  static const DialogTemplate kTemplate;

  explicit CSetLandViewDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  // The flags in file order and the outline width.
  int m_flags[kLandViewFlags] = {};
  double m_width = 0;
  plandb::ParameterFileRead m_read;  // how LandView.dat read when the dialog opened

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace rgix
