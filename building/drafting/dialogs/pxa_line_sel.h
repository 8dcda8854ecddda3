// CPxaLineSel "样例选择": the 69 sample styles of styled lines in a report list beside a preview
// of the chosen one's cell of the sample sheet; OK writes the chosen style into the styled-line
// dialog (all but its band width).
#pragma once

#include <optional>

#include "host/gi/picture_file.h"
#include "host/win/controls_basic.h"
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
  // The preview's rectangle in pixels.
  static constexpr CRect kPreviewRect{0, 0, 302, 122};
  // What the preview shows: an AcGiPicture, or null when nothing was painted.
  std::shared_ptr<const void> shownPreview() const { return preview_.GetPicture(); }

 private:
  void fillSamples();
  void OnRowChanged(Notification& n);
  // The chosen sample's cell of the sheet, or the background alone before a choice; nothing
  // without the sheet.
  void paintPreview();

  CListCtrl samples_;
  CStatic preview_;
  std::optional<AcGiPicture> sheet_;  // "pxaline.gif" of the data folder, while the picker is open
};

// The file name of the sample sheet in the data folder.
inline constexpr const wchar_t* kSampleSheet = L"pxaline.gif";

// The texts of sample k's row, column by column.
std::vector<CString> sampleRowTexts(int k);

}  // namespace building
