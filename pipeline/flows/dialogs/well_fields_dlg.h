// The well dialogs: every field of one well of a run, read when the dialog opens and written
// back on OK once every control has been taken. CChgWellParmDlg shows a rain well, CWellSegDlg a
// sewage or combined-sewer well, CSupWellDlg a supply node.
#pragma once

#include <span>
#include <vector>

#include "host/db/objectid.h"
#include "host/win/dialog.h"

namespace pipeline {

// One control: its caption, the well-data code it shows and how, and the group it stands in.
struct WellFieldControl {
  enum Form { kReal, kInteger, kCheck };
  const wchar_t* caption;
  int code;
  Form form;
  const wchar_t* group;  // null outside a group
};

class CWellFieldsDlg : public CDialog {
 public:
  static constexpr int kFirstControl = 300;  // field k shows in control 300 + k

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  int m_well = 0;
  AcDbObjectId m_pipeId;
  std::vector<double> m_values;  // by field, 0 until loaded

 protected:
  CWellFieldsDlg(const DialogTemplate& t, std::span<const WellFieldControl> fields)
      : CDialog(t), fields_(fields), fieldCount_(fields.size()) {}
  // Whether the pipe of the id is of the dialog's kind.
  virtual bool isOwnKind(AcDbObjectId id) const = 0;

 private:
  std::span<const WellFieldControl> fields_;
  std::size_t fieldCount_;
};

// Builds a dialog's template from its fields, in order, with the groups as frames.
DialogTemplate wellFieldsTemplate(UINT resource, const wchar_t* caption,
                                  std::span<const WellFieldControl> fields);

class CChgWellParmDlg : public CWellFieldsDlg {
 public:
  CChgWellParmDlg();

 protected:
  bool isOwnKind(AcDbObjectId id) const override;
};

class CWellSegDlg : public CWellFieldsDlg {
 public:
  CWellSegDlg();
  BOOL OnInitDialog() override;

  int m_kind = 2;  // 2 sewage, 3 combined sewer

 protected:
  bool isOwnKind(AcDbObjectId id) const override;
};

class CSupWellDlg : public CWellFieldsDlg {
 public:
  CSupWellDlg();

 protected:
  bool isOwnKind(AcDbObjectId id) const override;
};

}  // namespace pipeline
