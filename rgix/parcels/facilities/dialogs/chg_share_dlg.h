// CChgShareDlg: the facility of one parcel (name, type, scale and symbol block) with the planning
// standard of the chosen type and scale.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/win/dialog.h"
#include "rgix/parcels/facilities/facility_standards.h"

namespace rgix {

class CChgShareDlg : public CDialog {
 public:
  enum : int {
    kNameLabel = 1147,
    kTypeLabel = 239,
    kScaleLabel = 240,
    kName = 1149,
    kType = 1148,
    kScale = 271,
    kArea = 1151,
    kStandard = 235,
  };
  static const DialogTemplate kTemplate;

  explicit CChgShareDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  int m_tableSelector = 0;  // 0 ... 5, set by the caller
  AcDbObjectId m_landId;    // set by the caller

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

 private:
  void readParcel();
  CString takeKindBlock();
  void fillScales(const CString& type);
  void checkLandUse();
  void OnTypeChosen();
  void OnScaleChosen();

  std::vector<FacilityStandard> standards_;
  std::vector<size_t> currentRows_;
  AcDbObjectIdArray blockIds_;
  CString landCode_, name_, type_, scaleText_, areaText_;
};

}  // namespace rgix
