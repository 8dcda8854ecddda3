// CSetEntData: the modeless entity data panel (dialog 117 "数据信息设置"). A category of planning
// object is chosen in the list; the grid shows its extended-data fields. "获取" and "修改" post
// mkSetEntData, which reads one picked entity into the grid or writes the grid onto picked ones.
#pragma once

#include <memory>

#include "host/ge/gearrays.h"
#include "host/win/arrays.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "host/win/window_size.h"

namespace pxa {

// Where the panel's controls stand in a client area of that size.
struct EntDataLayout {
  CRect combo, frame, buttons[3];  // the buttons 获取, 查询, 修改 from left to right
};
EntDataLayout layOutEntData(int width, int height);

class CSetEntData : public CAcUiDialog {
 public:
  enum : int { kGet = 216, kQuery = 220, kCategory = 218, kFrame = 137, kGrid = 100 };
  enum Action : int { kRead = 0, kWrite = 1 };
  static const DialogTemplate kTemplate;

  CSetEntData();
  ~CSetEntData() override;

  CStringArray m_keys, m_values, m_labels;
  AcGeIntArray m_codes;
  CStringArray m_texts;  // the selection filter of the category
  int m_action = kRead;
  int m_category = 0;
  CString m_name;  // the category's name, as the list shows it

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override { PostAction(kWrite); }
  void OnCancel() override;
  void close();

  // Keeps the action and sends mkSetEntData to the command line.
  void PostAction(int action);
  // Shows the category of the name (case ignored); false when no category has it.
  bool chooseCategory(const CString& name);
  // Reads one picked entity's fields into the grid.
  void ReadEntity();
  // Writes the grid's values that are not empty onto every picked entity that opens.
  void WriteEntities();
  CGridCtrl* grid() const { return grid_.get(); }

 private:
  void FillGrid();
  void BuildFilter();
  void OnGet() { PostAction(kRead); }
  void OnQuery();
  void OnCategoryCloseUp();
  LRESULT OnSize(WPARAM, LPARAM size);
  LRESULT OnACADKeepFocus(WPARAM, LPARAM) { return TRUE; }

  std::unique_ptr<CGridCtrl> grid_;
};

// The open panel, or null.
CSetEntData* setEntDataDialog();
// Creates and shows the panel unless it is open, then hands the focus back to the command line.
void ShowSetEntDataDlg();
// Destroys the panel when it is open and forgets it.
void CloseSetEntDataDlg();
// The command the panel posts: its action on the drawing.
void mkSetEntData();

}  // namespace pxa
