// The place settings of the sunlight analysis: the city picker CGetPlaceDlg (dialog 109) over
// the town table, and the place and atmosphere dialog CRizhaoPlace (dialog 131), which keeps its
// values in "sunlight.dat" and puts the place into the drawing.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/win/dialog.h"

namespace pxa {

class CGetPlaceDlg : public CDialog {
 public:
  static const DialogTemplate kTemplate;
  explicit CGetPlaceDlg(CWnd* parent = nullptr);

  std::vector<CString> m_names;  // the towns of the current province
  std::vector<double> m_longitudes, m_latitudes;
  int m_province = 21;
  int m_place = 0;
  double m_longitude = 0, m_latitude = 0;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  // Fills the town list with the province's towns (0 … 31); a table that cannot be read leaves
  // it empty and is named once on the command line.
  void LoadProvince(int province);
  // Takes the coordinates of the town shown at that index of the town list.
  void SelectPlace(int index);

 private:
  void OnProvinceCloseUp();
  void OnPlaceCloseUp();
  bool told_ = false;
};

class CRizhaoPlace : public CDialog {
 public:
  static const DialogTemplate kTemplate;
  explicit CRizhaoPlace(CWnd* parent = nullptr);

  double m_hgt = 35.0;
  double m_jd = 113.0;
  double m_wd = 28.21;
  double m_press = 1013.0;
  double m_temp = 10.0;
  int m_province = 21;
  int m_place = 0;
  double m_spacing = 0;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;

  // Reads (false) or writes (true) "sunlight.dat"; false when the file could not be written,
  // with why.
  bool Presets(bool write, CString* why = nullptr);
  // The sunlight spacing coefficient of the dialog's place for this year's winter solstice.
  double SpacingCoef() const;

 private:
  void OnPick();
  void OnDefaults();
};

}  // namespace pxa
