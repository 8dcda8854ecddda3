// ctabledel: the purge of unused table entries (template 108). A radio button lists a table of
// the drawing, "删除" erases the chosen rows that nothing uses, the menu opens another drawing
// (never saved) or closes the dialog.
#pragma once

#include <memory>

#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"

class AcDbDatabase;

namespace text {

class ctabledel : public CDialog {
 public:
  enum : int { kRows = 1000, kDelete = 1024, kOpenDrawing = 40002, kExit = 40005 };
  static const DialogTemplate kTemplate;

  explicit ctabledel(CWnd* parent = nullptr);
  ~ctabledel() override;
  const MessageMap& GetMessageMap() const override;
  BOOL DestroyWindow() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  // The drawing listed: the working one, or the one opened from a file.
  AcDbDatabase* database() const { return database_; }
  int tableKind() const { return kind_; }

 private:
  void OnRadio(Notification& n);
  void OnDelete();
  void OnOpenDrawing();
  void fill(int kind);

  CListCtrl list_;
  int kind_ = 0;
  AcDbDatabase* database_ = nullptr;
  std::unique_ptr<AcDbDatabase> own_;  // a drawing opened from a file, deleted unsaved
  CImageList images_;
};

}  // namespace text
