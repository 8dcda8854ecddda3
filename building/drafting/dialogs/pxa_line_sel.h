// CPxaLineSel "样例选择": the 69 sample styles of styled lines in a report list beside a preview
// of the chosen one's cell of the sample sheet; OK writes the chosen style into the styled-line
// dialog (all but its band width).
#pragma once

#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace building {

class CMkPxaline;

class CPxaLineSel : public CAcUiDialog {
 public:
  enum : int { kPreview = 1026, kSamples = 1044 };
  static const DialogTemplate kTemplate;

  explicit CPxaLineSel(CMkPxaline* owner);

  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  CMkPxaline* m_owner;
  int m_chosen = -1;

 private:
  void fillSamples();
  void OnRowChanged(Notification& n);

  CListCtrl samples_;
};

// The texts of sample k's row, column by column.
std::vector<CString> sampleRowTexts(int k);

}  // namespace building
