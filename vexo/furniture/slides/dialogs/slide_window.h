// The slide library window CSlide ("幻灯片库管理", menu 114): slides taken from slide files and
// libraries listed as icons with a larger preview of the one selected, renamed in place,
// deleted, exported as slide files and written as a new library.
#pragma once

#include <vector>

#include "host/win/controls_basic.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "vexo/furniture/slides/slide_directory.h"

namespace vexo {

class CSlide : public CDialog {
 public:
  enum : int {
    kList = 1000,
    kPreview = 1015,
    kCaption = 1068,
    kSelectAll = 40013,
    kAddSlides = 40022,
    kExport = 40023,
    kDelete = 40024,
    kClear = 40027,
    kOpenLibrary = 40028,
    kSaveLibrary = 40029,
    kExit = 40030,
    kAddLibrary = 40031,
  };
  static const DialogTemplate kTemplate;

  explicit CSlide(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  std::vector<SlideEntry> m_slides;  // appended only; items refer to them by index
  int m_current = -1;                // the record last previewed
  CListCtrl m_list;
  CImageList m_images;
  CStatic m_preview;

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;

  // Lists the record with its own icon: 1 when the item was added, 0 when the list refused it.
  int AddSlideItem(int record);
  // The caption text and the preview of the record, when it is a record and exactly one item
  // is selected.
  void ShowSlidePreview(int record);
  void OnPaint() { ShowSlidePreview(m_current); }

  void OnOpenLibrary();
  void OnAddLibrary();
  void OnAddSlides();
  void OnExport();
  void OnDelete();
  void OnSelectAll();
  void OnSaveLibrary();
  void OnExit() { OnCancel(); }
  void OnItemChanged(Notification& n);
  void OnEndLabelEdit(Notification& n);
  void OnRightClick();

 private:
  // Appends the library's slides to the records and the list, in place of what they held when
  // replacing; a library that is not whole is refused by name and nothing of it is taken.
  bool loadLibrary(const CString& path, bool replacing);
  // The library chosen in the open dialog; false when cancelled.
  bool chooseLibrary(const CString& initialName, CString& path);
};

}  // namespace vexo
