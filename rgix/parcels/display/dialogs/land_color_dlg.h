// CLandColorDlg: the values of the current theme's index met among the parcels, each with its
// colour; colours changed one by one or as a gradient, saved and loaded as scheme files, and
// written into the parcels (OK), or written and drawn as a legend (after "绘制图例").
#pragma once

#include "host/db/objectid.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"
#include "host/win/menu.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "rgix/parcels/display/color_list_ctrl.h"
#include "rgix/parcels/display/land_colors.h"

namespace rgix {

class CLandColorDlg : public CDialog {
 public:
  enum : int {
    kThemes = 1138,
    kLegend = 1139,
    kList = 367,
    kChangeColor = 1121,
    kGradient = 1117,
    kExport = 1118,
    kImport = 1119,
  };
  enum Mode : int { kOpen = 0, kApplied = 1, kForLegend = 2 };
  static const DialogTemplate kTemplate;
  static const MenuTemplate kMenu;

  explicit CLandColorDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  AcDbObjectIdArray m_lands;  // set by the command
  CStringArray m_themeNames;  // set by the command
  int m_mode = kOpen;
  int m_theme = 0;
  int m_themeIndex = 1;
  ValueColors m_values;

  void LoadValues();
  void FillList();
  CColorListCtrl& list() { return list_; }

 private:
  void OnChangeColor();
  void OnGradient();
  void OnExport();
  void OnImport();
  void OnLegend();
  void OnRightClick();
  void OnItemChanged(Notification& n);
  // Column 1's text and cell colour of a row, and the entry's colour.
  void showColor(int row, COLORREF color);

  CComboBox themes_;
  CColorListCtrl list_;
  plandb::LandCodeTable codes_;
  int current_ = -1;
};

}  // namespace rgix
