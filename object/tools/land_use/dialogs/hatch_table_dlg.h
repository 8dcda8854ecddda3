// The land-use hatch table's dialogs: setydcolor (设置用地填充线条图案), the table in a list, and
// setydparm (修改填充图案), the editor of one row.
#pragma once

#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "object/tools/land_use/hatch_table.h"

namespace object {

// One row's pattern, scale and angle; the code is shown read-only.
class CSetYdParm : public CDialog {
 public:
  enum : int { kCode = 217, kPattern = 219, kScale = 220, kAngle = 221, kPreview = 215 };
  static const DialogTemplate kTemplate;
  explicit CSetYdParm(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CString m_code;
  CString m_pattern;
  double m_scale = 0;
  double m_angle = 0;
};

// The table, one row per code: 保存 writes it, 缺省值 puts in the built-in rows, a double click
// edits a row.
class CSetYdColor : public CDialog {
 public:
  enum : int { kList = 170, kDefaults = 228 };
  static const DialogTemplate kTemplate;
  explicit CSetYdColor(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  BOOL OnInitDialog() override;
  // Writes the list's rows; on failure says why in a message box and stays open.
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  // The list's rows as the file would hold them.
  HatchRows listedRows() const;

 private:
  void OnDefaults();
  void OnEditRow(Notification& n);
  void makeColumns();
  void fillRows(const HatchRows& rows);

  CListCtrl list_;
  CImageList icons_;
};

}  // namespace object
