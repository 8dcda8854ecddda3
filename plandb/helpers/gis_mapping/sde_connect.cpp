// CSdeConnect: the login dialog and the connection property set it fills.
#include "plandb/helpers/gis_mapping/sde_connect.h"

#include "host/win/computer_name.h"
#include "host/win/data_exchange.h"
#include "host/win/registry.h"

namespace plandb {
namespace {

constexpr const wchar_t* kSettingsKey = L"Software\\PxaWare\\pxa6\\gisexport";
constexpr const wchar_t* kDefaultPassword = L"tandrim";

}  // namespace

DialogTemplate SdeLoginTemplate(const SdeLoginResources& r) {
  return {r.dialog,
          L"用户登录",
          {
              {IDC_STATIC, ControlKind::GroupBox, L""},
              {IDC_STATIC, ControlKind::Static, L"用户名:", 0, {}, {LayoutHint::kNewRow}},
              {r.user, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}},
              {IDC_STATIC, ControlKind::Static, L"密　码:", 0, {}, {LayoutHint::kNewRow}},
              {r.password, ControlKind::Edit, L"", ES_PASSWORD, {}, {LayoutHint::kSameRow, 16}},
              {IDC_STATIC, ControlKind::Static, L"服务器:", 0, {}, {LayoutHint::kNewRow}},
              {r.server, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}},
              {IDC_STATIC, ControlKind::Static, L"服　务:", 0, {}, {LayoutHint::kNewRow}},
              {r.instance, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}},
              {IDC_STATIC, ControlKind::Static, L"数据库:", 0, {}, {LayoutHint::kNewRow}},
              {r.database, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}},
              {IDC_STATIC, ControlKind::Static, L"版本号:", 0, {}, {LayoutHint::kNewRow}},
              {r.version, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}},
              {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
              {IDCANCEL, ControlKind::Button, L"取消"},
          }};
}

// The setting wins only if the key opens and the value reads; a failure of either step falls
// through to the built-in default.
CString SdePresetPassword() {
  RegistryKey key;
  CString value;
  if (key.open(HKEY_CURRENT_USER, kSettingsKey) && key.queryString(L"SdePassword", value))
    return value;
  return kDefaultPassword;
}

// The dialog keeps a reference to the resources, not a copy, so the object passed in has to
// outlive the dialog. OnInitDialog and every data exchange read it again.
CSdeConnect::CSdeConnect(const SdeLoginResources& resources, CWnd* parent)
    : CDialog(SdeLoginTemplate(resources), parent),
      m_password(SdePresetPassword()),
      resources_(resources) {}

BOOL CSdeConnect::OnInitDialog() {
  CDialog::OnInitDialog();
  // FALSE sets the small icon, the one the title bar shows.
  SetIcon(resources_.icon(), FALSE);
  return TRUE;
}

// One routine serves both directions: the base OnInitDialog copies the members into the boxes, and
// UpdateData(TRUE) in OnOK copies the boxes back. Values set on the members before the dialog is
// shown are therefore what the user sees first.
void CSdeConnect::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, resources_.database, m_database);
  DDX_Text(pDX, resources_.password, m_password);
  DDX_Text(pDX, resources_.instance, m_instance);
  DDX_Text(pDX, resources_.server, m_server);
  DDX_Text(pDX, resources_.user, m_user);
  DDX_Text(pDX, resources_.version, m_version);
}

void CSdeConnect::OnOK() {
  // When the exchange fails, the dialog stays open and m_propertySet remains as it was.
  if (!UpdateData(TRUE)) return;
  // A new set for each OK: set() appends without looking for the name, so filling an old set again
  // would leave two pairs of every name.
  m_propertySet = std::make_unique<ConnectionProperties>();
  m_propertySet->set(L"SERVER", m_server);
  m_propertySet->set(L"INSTANCE", m_instance);
  m_propertySet->set(L"DATABASE", m_database);
  m_propertySet->set(L"USER", m_user);
  m_propertySet->set(L"PASSWORD", m_password);
  m_propertySet->set(L"VERSION", m_version);
  EndDialog(IDOK);
}

SdeLoginValues DefaultSdeLogin() {
  // Filled by position in the order database, instance, server, user, version, which is not the
  // order of the property set. All five are texts, so the compiler would not notice two of them
  // swapped; SdeLoginOf depends on the same order.
  return {L"gisdb", L"5151/esri_sde", SdeComputerName(), L"sde", L"SDE.DEFAULT"};
}

CString SdeComputerName() {
  wchar_t name[16] = {};
  // Room for the 15 characters of a NetBIOS name and its terminating null; on input the size
  // counts the null too.
  DWORD size = 16;
  if (!GetComputerNameW(name, &size)) return CString();
  return name;
}

void PresetSdeLogin(CSdeConnect& login, const SdeLoginValues& values) {
  login.m_database = values.database;
  // Drops the password that the constructor preset, so the box opens empty.
  login.m_password = L"";
  login.m_instance = values.instance;
  login.m_server = values.server;
  login.m_user = values.user;
  login.m_version = values.version;
}

SdeLoginValues SdeLoginOf(const CSdeConnect& login) {
  return {login.m_database, login.m_instance, login.m_server, login.m_user, login.m_version};
}

GisConnectionProperties GisConnectionOf(const ConnectionProperties& set) {
  GisConnectionProperties properties;
  // Names are compared exactly, case included. A name not listed here is passed over, one that is
  // absent leaves its field as constructed, and of two pairs with the same name the later one
  // wins.
  for (const auto& [name, value] : set.values) {
    if (name == L"SERVER") properties.server = value;
    if (name == L"INSTANCE") properties.instance = value;
    if (name == L"DATABASE") properties.database = value;
    if (name == L"USER") properties.user = value;
    if (name == L"PASSWORD") properties.password = value;
    if (name == L"VERSION") properties.version = value;
  }
  return properties;
}

}  // namespace plandb
