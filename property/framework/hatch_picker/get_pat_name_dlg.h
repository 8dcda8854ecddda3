// CGetPatNameDlg (dialog 1209, "选择填充图案"): the hatch patterns that both the host's pattern
// file "acad.pat" and the system's slide library "pxa.slb" know, as 32 × 32 pictures drawn from
// their slides under the slide's name, sorted; the selected one's slide in a large preview. The
// caller sets the pattern name, runs the dialog and, after OK, reads the chosen name back.
#pragma once

#include <vector>

#include "host/win/controls_basic.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "property/framework/hatch_picker/pattern_slides.h"

namespace property {

class CGetPatNameDlg : public CDialog {
 public:
  enum : int { IDD = 1209, kPatternList = 1000, kPreview = 1201 };
  static const DialogTemplate kTemplate;

  explicit CGetPatNameDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  std::vector<PatSlideEntry> m_slides;  // one per directory entry: its position is its number
  std::vector<CString> m_patNames;      // the names of "acad.pat"
  CListCtrl m_list;
  CStatic m_preview;
  CString m_patName;
  CImageList m_images;
  int m_shown = -1;  // the entry in the preview

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;

  // Appends the library's entries and lists those whose names are patterns, each with its
  // picture and its entry number.
  void LoadPatternSlides(const CString& library);
  void OnItemChanged(Notification& n);
  void OnPaint() { ShowPreview(m_shown); }
  // The entry's name in the title and its slide in the preview, when it is an entry and exactly
  // one item is selected.
  void ShowPreview(int entry);

 private:
  void addPatternItem(int entry, std::string_view library);
  void selectGivenName();
  void setTitleName(const CString& name);
};

}  // namespace property
