// CPxamarkDlg (dialog 40030 "水印加密设置"): the watermark's settings and password; "加密" locks
// picked entities behind a watermark, "解密" turns watermarks back into what they hide.
#pragma once

#include "host/db/objectid.h"
#include "host/win/color_combo.h"
#include "host/win/dialog.h"

namespace pxa {

class CPxamarkDlg : public CAcUiDialog {
 public:
  enum : int {
    kColor = 40039,
    kValidDate = 40036,
    kIssueDate = 40037,
    kPassword = 40038,
    kConfirm = 146,
    kMarkText = 147,
    kProjName = 149,
    kProjType = 150,
    kCorpName = 151,
    kCorpCode = 152,
    kRemark = 178,
    kPaperName = 153,
    kStage = 154,
    kNoPrint = 40032,
    kProtect = 40042,
    kTextHeight = 148,
    kUnlock = 40044,
  };
  enum Result : int { kCancelled = 0, kLock = 1, kUnlockChosen = 2 };
  static const DialogTemplate kTemplate;

  // Password and confirmation empty, released today, valid for a year, then the values the
  // module remembers.
  explicit CPxamarkDlg(CWnd* parent = nullptr);

  CAcUiTrueColorComboBox m_colorBox;
  SYSTEMTIME m_validDate, m_issueDate;
  unsigned long m_color = 0;
  CString m_issueText, m_password, m_confirm, m_markText, m_projName, m_projType, m_corpName,
      m_corpCode, m_remark, m_paperName, m_stage;
  int m_noPrint = 1;
  int m_protect = 0;
  double m_textHeight = 3.5;
  int m_validNum = 0;
  int m_result = kCancelled;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;
  void OnCancel() override;

  // Puts what the dialog holds into the module's memory.
  void remember() const;
  // Picks entities and hides them behind a new watermark.
  void Lock();
  // Hides the entities behind a new watermark; false when the watermark could not be added, in
  // which case the entities are as they were.
  bool LockIds(const AcDbObjectIdArray& ids);
  // Picks watermarks and, with the right password, puts back what they hide.
  void Unlock();
  // Hatches and solids, other kinds, curves, then texts and dimensions; the picked order kept
  // within each group; entities that do not open left out.
  static AcDbObjectIdArray SortByKind(const AcDbObjectIdArray& ids);

 private:
  void OnUnlock();
};

// The validity number of a date: year·372 + month·31 + day.
int validityNumber(const SYSTEMTIME& date);
// The release date's text, "%04d-%02d-%02d".
CString issueText(const SYSTEMTIME& date);

}  // namespace pxa
