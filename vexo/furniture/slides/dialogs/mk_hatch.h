// The paving chooser CMkHatch (dialog 128, "地面铺装"): the paving patterns of the pattern slide
// library as icons, the chosen one's preview, its scale and angle; one of three buttons closes it
// and says how the boundaries are given.
#pragma once

#include <vector>

#include "host/win/controls_basic.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "vexo/furniture/slides/slide_directory.h"

namespace vexo {

// How the boundaries of the hatches are given, as the closing button says.
enum PavingMode : int { kPavingTrace = 0, kPavingPoint = 1, kPavingSelect = 2 };

class CMkHatch : public CDialog {
 public:
  enum : int {
    kList = 1000,
    kScaleEdit = 1013,
    kPatternEdit = 1014,
    kPreview = 1015,
    kAngleEdit = 1070,
    kPointButton = 1072,
    kSelectButton = IDCANCEL,  // also Escape and the close box
    kTraceButton = 3,
  };
  static const DialogTemplate kTemplate;

  explicit CMkHatch(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CString m_pattern;
  double m_scale = 1.0;
  double m_angle = 0.0;
  int m_mode = kPavingTrace;
  int m_current = 0;  // the record last previewed
  std::vector<SlideEntry> m_slides;
  CListCtrl m_list;
  CImageList m_images;
  CStatic m_preview;

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override { closeWith(kPavingTrace); }
  void OnCancel() override { closeWith(kPavingSelect); }

  // Appends a record for every entry of the library and lists those whose names pass the
  // chooser's tests against the pattern names.
  void LoadPatternSlides(const CString& library, const CString& names);
  // Lists the record with its name, its index and its icon, in label order.
  void AddSlideItem(int record);
  // The record's name in the pattern edit and its slide in the preview frame, when it is a
  // record and exactly one item is selected.
  void ShowSlidePreview(int record);

  void OnItemChanged(Notification& n);
  void OnPoint() { closeWith(kPavingPoint); }
  void OnTrace() { closeWith(kPavingTrace); }
  void OnPaint() { ShowSlidePreview(m_current); }

 private:
  // The mode set and the window closed as with OK, while the edits hold valid numbers.
  void closeWith(int mode);
  void selectRemembered();
};

}  // namespace vexo
