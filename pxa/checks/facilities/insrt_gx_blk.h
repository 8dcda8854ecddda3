// CInsrtGxBlk ("插入管线设施"): a facility of the library chosen or typed, with its data.
#pragma once

#include "host/win/controls_list.h"
#include "host/win/dialog.h"
#include "pxa/checks/facilities/facility_entry.h"

namespace pxa {

// Works on copies of the path and entry it is given. The caller reads m_entry back after DoModal
// returns IDOK.
class CInsrtGxBlk : public CDialog {
 public:
  // The test scripts address controls by these numbers, such as "choose 212" or "click 214", so
  // renumbering must reach them too.
  enum : int {
    kFacility = 212,
    kName = 213,
    kSize = 152,
    kType = 159,
    kArea = 167,
    kOwner = 173,
    kRemark = 178,
    kHelp = 214,
  };
  static const DialogTemplate kTemplate;

  CInsrtGxBlk(const CString& libraryPath, const FacilityEntry& entry, CWnd* parent = nullptr);

  FacilityEntry m_entry;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnFacilityChosen();
  void OnHelp();

  CString m_libraryPath;
  CComboBox m_facilities;
};

}  // namespace pxa
