// The row dialog CSetTuli (dialog 122, "添加图例" or "修改图例"): a legend row's name, layer,
// block choice and categories.
#pragma once

#include "host/win/dialog.h"
#include "vexo/furniture/legends/tuli_table.h"

namespace vexo {

class CSetTuli : public CDialog {
 public:
  enum : int { kHelp = 1064, kLayerEdit = 1070, kNameEdit = 1079, kBlockBox = 1086 };
  // The category boxes in the order of the categories.
  static constexpr int kCategoryBoxes[kCategoryCount] = {1081, 1082, 1083, 1084, 1085, 1087};
  static const DialogTemplate kTemplate;
  enum Mode { kAdd = 0, kModify = 1 };

  explicit CSetTuli(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CString m_block, m_layer, m_name;
  int m_categories[kCategoryCount] = {};
  int m_mode = kAdd;

  // The row the dialog's values give: "1" for the choice "是", the ticked categories' mask.
  TuliRow row() const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnHelp();
};

}  // namespace vexo
