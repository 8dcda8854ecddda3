/*
 * Runs the launcher's dialog from reading the registry to launching the host. OnInitDialog builds
 * the columns, fills m_hostRows and the list from the same registry pass, then selects the
 * remembered host, so a row number means the same host in both. The list handlers keep that number
 * in m_chosenRow. OnStart uses it to fetch the host's texts, stores the choice, writes the profile
 * when needed and starts cadhost with the parameters built by StartParameters.
 */
#include "launcher/hosts/launcher_dlg.h"

#include <cwchar>
#include <filesystem>
#include <system_error>

#include "host/base/codepage.h"
#include "host/rx/rxapp.h"
#include "host/win/data_exchange.h"
#include "host/win/shell_execute.h"

namespace {

// A blank, a tab or a quote in an argument needs quotes for the host to get it whole.
CString quotedArgument(const CString& argument) {
  // An empty argument is quoted as well, or it would vanish between the blanks. An inner quote is
  // doubled, so a"b becomes "a""b".
  if (!argument.IsEmpty() && argument.FindOneOf(L" \t\"") < 0) return argument;
  CString text = argument;
  text.Replace(L"\"", L"\"\"");
  return L"\"" + text + L"\"";
}

// The running program's own full path.
CString ownProgramPath() {
  std::error_code ec;
  // On failure the path stays empty, and WriteHostProfile then finds no "/bin/" in it.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? CString() : CString(utf8ToWideLenient(program.string()).c_str());
}

}  // namespace

const DialogTemplate CLauncherDlg::kTemplate{
    102,
    L"【澄岳控制性详细规划CAD系统】6.0版",
    {
        {IDC_STATIC, ControlKind::Static, L"请选择CAD平台："},
        {kHostList,
         ControlKind::ListCtrl,
         L"",
         DWORD(LVS_REPORT) | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
         {},
         {LayoutHint::kNewRow, 60, 10}},
        {kResetBox, ControlKind::CheckBox, L"平台参数重置", 0, {}, {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确定"},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

// m_systemKey is built from m_profileName, which the class declares earlier and so already holds
// "pxa6" here; that order must stay.
CLauncherDlg::CLauncherDlg(std::vector<CString> arguments, CWnd* parent)
    : CDialog(kTemplate, parent),
      m_systemKey(L"Software\\PxaWare\\" + m_profileName),
      m_arguments(std::move(arguments)),
      m_programPath(ownProgramPath()) {}

void CLauncherDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kHostList, m_hostList);
  DDX_Check(pDX, kResetBox, m_reset);
}

BOOL CLauncherDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_hostList.DeleteAllItems();
  while (m_hostList.GetColumnCount() > 0) m_hostList.DeleteColumn(0);
  const int w = m_hostList.GetStringWidth(L"0");
  AddListColumn(0, L"平台名称", 25 * w + 15);
  AddListColumn(1, L"语言", 20 * w + 15);
  // Full-row selection, header drag and drop, several work areas.
  m_hostList.SetExtendedStyle(m_hostList.GetExtendedStyle() | 0x2030);
  FillHostList();
  SelectCurrentHost();
  return TRUE;
}

void CLauncherDlg::FillHostList() {
  std::vector<CString> releaseKeys;
  EnumRegSubKeys(HKEY_LOCAL_MACHINE, kPxaHostReleasesKey, releaseKeys);
  for (const CString& releaseKey : releaseKeys) {
    // The key "R18.2" loses its first letter to give "18.2"; wcstol stops at the point, so n is
    // 18.
    const CString release = releaseKey.Mid(1);
    const int n = int(std::wcstol(release, nullptr, 10));
    // As n is whole, just 17 and 18 pass; a name without a leading number gives 0 and is skipped.
    if (n <= 16.9 || n >= 19.0) continue;
    std::vector<CString> productKeys;
    EnumRegSubKeys(HKEY_LOCAL_MACHINE, CString(kPxaHostReleasesKey) + L"\\" + releaseKey,
                   productKeys);
    for (const CString& productKey : productKeys) {
      const CString path = CString(kPxaHostReleasesKey) + L"\\" + releaseKey + L"\\" + productKey;
      CString name, language, folder;
      ReadRegString(HKEY_LOCAL_MACHINE, path, L"ProductName", name);
      ReadRegString(HKEY_LOCAL_MACHINE, path, L"Language", language);
      ReadRegString(HKEY_LOCAL_MACHINE, path, L"AcadLocation", folder);
      // The order must match the enum from kProductName to kRelease, because rowText looks at row
      // * kRowTexts + text: the release of row 1 is element 9.
      m_hostRows.insert(m_hostRows.end(), {name, language, folder, path, release});
    }
  }
  for (int row = 0; row < rowCount(); ++row)
    AddListRow(rowText(row, kProductName), rowText(row, kLanguage));
}

void CLauncherDlg::SelectCurrentHost() {
  CString current;
  if (!ReadRegString(HKEY_CURRENT_USER, m_systemKey, L"CurAcadVer", current)) return;
  // With differing counts a row number could mean another host in the list, so nothing is
  // selected.
  if (m_hostList.GetItemCount() != rowCount()) return;
  for (int row = 0; row < rowCount(); ++row) {
    if (rowText(row, kProductKey).CompareNoCase(current) != 0) continue;
    // Set directly, so that OK works at once without waiting for the list to report the selection.
    m_chosenRow = row;
    m_hostList.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return;
  }
}

void CLauncherDlg::OnItemChangedHostList(Notification& notification) {
  m_chosenRow = notification.item;
  notification.result = 0;
}

void CLauncherDlg::OnDblClkHostList(Notification& notification) {
  // Taken from the click itself; OnStart refuses a number outside the rows.
  m_chosenRow = notification.item;
  notification.result = 0;
  OnStart();
}

void CLauncherDlg::AddListColumn(int column, const CString& heading, int width) {
  m_hostList.InsertColumn(column, heading, LVCFMT_LEFT, width, column);
}

void CLauncherDlg::AddListRow(const CString& first, const CString& second) {
  const int row = m_hostList.GetItemCount();
  // Column 0 must come first, since it inserts the row that column 1 then fills.
  SetListItemText(row, 0, first);
  SetListItemText(row, 1, second);
}

void CLauncherDlg::SetListItemText(int row, int column, const CString& text) {
  if (column == 0)
    m_hostList.InsertItem(row, text);
  else
    m_hostList.SetItemText(row, column, text);
}

CString CLauncherDlg::StartParameters() const {
  CString parameters;
  for (const CString& argument : m_arguments) parameters += quotedArgument(argument) + L" ";
  return parameters + L"/p " + m_profileName + L" /nologo";
}

void CLauncherDlg::OnStart() {
  // Brings the check box into m_reset through DoDataExchange before it is tested below.
  UpdateData(TRUE);
  if (m_chosenRow < 0 || m_chosenRow >= rowCount()) {
    MessageBox(L"请选择CAD版本!");
    return;
  }
  const CString folder = rowText(m_chosenRow, kHostFolder);
  const CString productKey = rowText(m_chosenRow, kProductKey);
  const CString program = folder + L"/cadhost";
  const CString parameters = StartParameters();
  const CString supportFolder = SupportFolderName(rowText(m_chosenRow, kRelease), Is64BitWindows());

  // Stored before the launch, so the choice is remembered even if the host fails to start.
  WriteRegString(HKEY_CURRENT_USER, m_systemKey, L"CurAcadVer", productKey);
  // A ticked box skips the currency check. The write's result is not looked at, so the host is
  // started even when no profile could be written.
  if (m_reset != 0 || !IsProfileCurrent(productKey, m_profileName))
    WriteHostProfile(productKey, m_profileName, supportFolder);

  SHELLEXECUTEINFO info;
  info.hwnd = this;
  info.lpFile = program;
  info.lpParameters = parameters;
  info.lpDirectory = folder;
  info.nShow = SW_SHOWNORMAL;
  m_started = ShellExecuteEx(&info) != FALSE;
  if (!m_started) {
    CString message;
    message.Format(L"无法启动%s!", program.GetString());
    MessageBox(message);
  }
  // A failed start closes the dialog with IDOK too; m_started tells the two apart.
  EndDialog(IDOK);
}
