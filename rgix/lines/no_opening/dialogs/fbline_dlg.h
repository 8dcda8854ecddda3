// CFblineDlg: the junction distances of the no-opening lines and how the junction arc is
// measured, kept in ExitLine.dat.
#pragma once

#include <array>
#include <string>

#include "host/win/dialog.h"
#include "rgix/lines/no_opening/exit_line_file.h"

namespace rgix {

class CFblineDlg : public CDialog {
 public:
  enum : int { kToArcEnds = 1159, kToTangents = 1160 };
  // The edit box of each cell, row-major.
  static constexpr int kCells[kExitLineCells] = {261, 263, 264, 265, 266, 267, 268, 269,
                                                 270, 271, 272, 273, 274, 275, 276, 277};
  static const DialogTemplate kTemplate;

  explicit CFblineDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  // The default table until a file is read, with or without the window.
  std::array<double, kExitLineCells> m_values = ExitLineParams{}.values;
  int m_arcMode = ExitLineParams{}.arcMode;
  CString m_fileName = kExitLineFile;
  plandb::ParameterFileRead m_read;  // how the file read when the dialog opened

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  // 1 when the file was read into the members; 0 leaves them as they are.
  int ReadParams();
  // 1 when the members were written; else 0 with the reason in `why`.
  int WriteParams(std::wstring& why);

 private:
  void OnToArcEnds() { m_arcMode = 1; }
  void OnToTangents() { m_arcMode = 0; }
};

}  // namespace rgix
