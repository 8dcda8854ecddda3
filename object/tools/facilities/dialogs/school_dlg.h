// 公建用地面积查询: a facility kind and scale chosen from school.dat, with the row's land area
// and note shown.
#pragma once

#include <vector>

#include "host/win/controls_list.h"
#include "host/win/dialog.h"
#include "object/tools/facilities/land_area_query.h"

namespace object {

class school : public CDialog {
 public:
  enum : int { kDescription = 140, kKinds = 142, kScales = 147 };
  static const DialogTemplate kTemplate;
  explicit school(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  double m_area = 0;  // of the row shown last
  CString m_note;

 private:
  void OnKindClosed();
  void OnScaleClosed();
  void fillScales(const CString& kind);
  void showRow(const CString& kind, const CString& scale);

  std::vector<SchoolRow> rows_;
  CComboBox kinds_;
  CComboBox scales_;
};

}  // namespace object
