// CTuzeOptionDlg (dialog 157 "图层显示设置"): for every layer of the drawing, whether the road,
// land-use, text and position viewports of a sheet show or hide it. OK stores the hidden layers
// of each kind in the drawing; the rows can be written to and read from *.prm files.
#pragma once

#include "host/win/arrays.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "rgix/sheets/layouts/tuze_layer_file.h"

namespace rgix {

class CTuzeOptionDlg : public CDialog {
 public:
  enum : int {
    kList = 236,
    kRoadShow = 399,
    kRoadHide = 400,
    kLandShow = 401,
    kLandHide = 402,
    kTextShow = 403,
    kTextHide = 404,
    kPlaceShow = 405,
    kPlaceHide = 407,
    kExport = 256,
    kImport = 408,
  };
  static const DialogTemplate kTemplate;
  // The kinds' xrecord keys in pxa_dict, in column order.
  static constexpr const wchar_t* kKindKeys[kViewportKinds] = {L"道路视口", L"用地视口",
                                                               L"文字视口", L"位置视口"};

  explicit CTuzeOptionDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  // The group-1 texts of the xrecord under the key; empty without one.
  static void ReadLayerList(const CString& key, CStringArray& list);
  // A new xrecord under the key holding the names; false for an empty list (the xrecord is
  // stored empty) or when it could not be stored.
  static bool WriteLayerList(const CString& key, const CStringArray& list);
  // The four kinds' lists from the drawing; true when any is not empty.
  static bool ReadHiddenLists(CStringArray (&lists)[kViewportKinds]);
  // The four kinds' lists from TuzeLayer.dat of the data folder; true when any layer is hidden.
  static bool ReadTuzeLayerFile(CStringArray (&lists)[kViewportKinds]);
  void FillLayerRows();

 private:
  template <int Kind, bool Hide>
  void onState() {
    SetSelectedState(Kind, Hide);
  }
  void SetSelectedState(int kind, bool hide);
  void OnExport();
  void OnImport();
  void OnColumnClick(Notification& n);

  CListCtrl m_list;
  CImageList m_rowHeight;
  int m_sortAscending = 0;
};

}  // namespace rgix
