// CLauncherDlg (dialog 102): the installed host products of releases 17 and 18 from the registry,
// the remembered one chosen, and on "确定" the choice remembered, the host profile written when it
// is due and the host started with the profile switch.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/registry.h"

using REGSAM = DWORD;
enum : REGSAM {
  KEY_QUERY_VALUE = 0x0001,
  KEY_ENUMERATE_SUB_KEYS = 0x0008,
  KEY_READ = 0x20019,
};

class CLauncherDlg : public CDialog {
 public:
  enum : int { kHostList = 1000, kResetBox = 1001 };
  // The texts of one host row, five a row.
  enum : int { kProductName, kLanguage, kHostFolder, kProductKey, kRelease, kRowTexts };
  static const DialogTemplate kTemplate;

  // `arguments` are the launcher's own, passed to the host ahead of the profile switch.
  explicit CLauncherDlg(std::vector<CString> arguments = {}, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  void OnStart();
  void OnItemChangedHostList(Notification& notification);
  void OnDblClkHostList(Notification& notification);

  void FillHostList();
  void SelectCurrentHost();
  void AddListColumn(int column, const CString& heading, int width);
  void AddListRow(const CString& first, const CString& second);
  void SetListItemText(int row, int column, const CString& text);

  // The registry, each on the host's one store (the 64-bit view flag changes nothing there).
  int OpenRegKey(HKEY root, const CString& path, REGSAM access, RegistryKey& key);
  int CreateRegKey(HKEY root, const CString& path, RegistryKey& key);
  int ReadRegString(HKEY root, const CString& path, const CString& name, CString& value);
  int WriteRegString(HKEY root, const CString& path, const CString& name, const CString& value);
  int WriteRegDword(HKEY root, const CString& path, const CString& name, DWORD value);
  int EnumRegSubKeys(HKEY root, const CString& path, std::vector<CString>& names);

  int Is64BitWindows();
  int IsInstallFolder(const CString& folder);
  int IsProfileCurrent(const CString& productKey, const CString& profile);
  int WriteHostProfile(const CString& productKey, const CString& profile,
                       const CString& supportFolder);

  // The host's parameters: the launcher's own arguments (quoted where they must be), then
  // "/p <profile> /nologo".
  CString StartParameters() const;
  // True once "确定" started the chosen host; false when it could not (the box said so) and
  // when the dialog was left without starting one.
  bool started() const { return m_started; }

  CListCtrl m_hostList;
  CString m_profileName = L"pxa6";
  CString m_systemKey;
  std::vector<CString> m_hostRows;
  int m_chosenRow = -1;
  int m_reset = 0;
  std::vector<CString> m_arguments;
  CString m_programPath;  // the launcher's own full path; its "/bin/" names the installation

 private:
  int rowCount() const { return int(m_hostRows.size() / kRowTexts); }
  const CString& rowText(int row, int text) const { return m_hostRows[row * kRowTexts + text]; }
  bool m_started = false;
};

// The host year of a release ("18.2" gives "2012"), the release compared without regard to
// case; "" for a release not in the table.
CString HostYearOfRelease(const CString& release);
// The installation's support folder for a host release: "sys32/cad" or, on a 64-bit system,
// "sys64/cad" followed by the host year; "" for a release not in the table.
CString SupportFolderName(const CString& release, int is64Bit);
