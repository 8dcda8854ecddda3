// CDataView "数据查询" (dialog 125): the linked record as coloured text, more linked entities
// picked without closing, and the files the record's hyperlinks name, a picture previewed and
// any file opened with its program.
#pragma once

#include <memory>

#include "host/gi/picture_file.h"
#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"
#include "host/win/rich_edit.h"

namespace text {

class CDataView : public CAcUiDialog {
 public:
  enum : int { kPick = 1011, kText = 1036, kFiles = 1059, kPreview = 1064, kOpen = 1065 };
  static const DialogTemplate kTemplate;

  CDataView();
  ~CDataView() override;

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  const CRichEditCtrl& textBox() const { return text_; }
  const CStatic& preview() const { return preview_; }

  CString m_database;
  CString m_table;
  CString m_password;
  CString m_key;

  // Appends the text at the end in style 0 (green), 1 (dark blue) or 2 (red).
  void AppendStyledText(const CString& text, int style);
  void ShowLinkedRecord();
  void ShowFilePreview(const CString& path);
  void PaintPreview();

 private:
  void OnPick();
  void OnFileChosen();
  void OnOpen();

  CString previewDrawing_;
  std::unique_ptr<AcGiPicture> picture_;
  CString pictureName_;
  int pictureWidth_ = 0, pictureHeight_ = 0;
  CRichEditCtrl text_;
  CStatic preview_;
  CComboBox files_;
};

}  // namespace text
