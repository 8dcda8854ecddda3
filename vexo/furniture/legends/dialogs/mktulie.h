// The legend dialog mktulie (dialog 110, "生成图例"): the legend rows of a category with check
// boxes, their upkeep through the context menu 111, the text height and the column count; OK
// hands the ticked rows to the legend command.
#pragma once

#include <vector>

#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "vexo/furniture/legends/legend_rows.h"

namespace vexo {

class mktulie : public CDialog {
 public:
  enum : int { kList = 1000, kHeight = 1070, kColumns = 1071, kCategoryBox = 1079 };
  enum : UINT {
    kTickAll = 40013,
    kUntickAll = 40014,
    kTickSelected = 40015,
    kUntickSelected = 40016,
    kSave = 40052,
    kAdd = 40053,
    kModify = 40054,
    kDefaults = 40055,
    kDelete = 40057,
    kExport = 40064,
    kImport = 40065,
  };
  static const DialogTemplate kTemplate;

  explicit mktulie(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CComboBox m_categoryBox;
  CListCtrl m_list;
  CImageList m_images;
  TuliTable m_table;
  std::vector<TuliListRow> m_rows;  // the list's rows as filled, ticks read from the list
  CStringArray m_chosen;            // name, layer and insertBlock of each ticked row, after OK
  int m_categoryIndex = 0;
  CString m_category;
  double m_textHeight = 0;
  int m_columns = 2;
  int m_currentRow = 0;

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;

  void OnCategoryCloseUp();
  void OnItemChanged(Notification& n);
  void OnContextMenu();
  void OnTickAll() { tickRows(false, TRUE); }
  void OnUntickAll() { tickRows(false, FALSE); }
  void OnTickSelected() { tickRows(true, TRUE); }
  void OnUntickSelected() { tickRows(true, FALSE); }
  void OnAdd();
  void OnModify();
  void OnDelete();
  void OnDefaults();
  void OnSave();
  void OnExport();
  void OnImport();

  // Shows the rows of the category, ticks recomputed.
  void FillList();

 private:
  void showRows();
  void readTicks();
  void tickRows(bool selectedOnly, BOOL tick);
};

}  // namespace vexo
