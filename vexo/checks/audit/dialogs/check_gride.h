// The text-and-table questionnaire (dialog 124, "文本表格检查"): a judgement for each of sixteen
// tables of a regulatory plan, picked from a list or typed, kept in the drawing-check window on
// "确认"; the hidden ".." buttons open the control-index review of an item's table.
#pragma once

#include <array>
#include <vector>

#include "host/win/dialog.h"

namespace vexo::dialogs {

class CCheckDlg;

// One item of the questionnaire.
struct CheckItem {
  int row;  // place in the dialog from the top
  const wchar_t* label;
  int combo, button;
  int mode;  // of the review window
  const wchar_t* title;
  const std::vector<CString>* choices;
};

class CCheckGride : public CDialog {
 public:
  static constexpr int kItemCount = 16;
  static const std::array<CheckItem, kItemCount> kItems;
  static const DialogTemplate kTemplate;

  explicit CCheckGride(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CCheckDlg* m_owner = nullptr;  // set before the questionnaire is shown
  std::array<CString, kItemCount> m_items;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  // The balance review of item 0, its findings appended to the item's text.
  void OnBalanceReview();
  // The review window of the mode, its caption the title; its result is not used.
  static void ShowIndexReview(int mode, const CString& title);
  // Puts the item texts into their combo boxes.
  void loadItems();
  // The ".." command of an item other than the balance.
  template <int Item>
  void OnItemReview() {
    ShowIndexReview(kItems[Item].mode, kItems[Item].title);
  }
};

}  // namespace vexo::dialogs
