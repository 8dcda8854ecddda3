// CSdeConnect ("用户登录"): the login to a GIS database server. OK fills a connection property set
// with the six values; nothing is checked, empty values pass as empty texts. The export shows it
// as dialog 143, the map desk as dialog 110 with its own control numbers and icon.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "host/gis/workspace.h"
#include "host/win/dialog.h"
#include "host/win/icon.h"

namespace plandb {

// The connection values in the order they are set: SERVER, INSTANCE, DATABASE, USER, PASSWORD,
// VERSION.
struct ConnectionProperties {
  std::vector<std::pair<CString, CString>> values;
  void set(const wchar_t* name, const CString& value) { values.emplace_back(name, value); }
};

// The numbers a copy of the login goes by: its dialog, its six edit boxes, and its title icon.
struct SdeLoginResources {
  UINT dialog;
  int server, database, user, password, version, instance;
  HICON (*icon)();
};

// The export's copy: dialog 143 with the program's icon.
extern const SdeLoginResources kExportSdeLogin;

// The dialog of a copy: the controls from top to bottom as user name, password, server, service,
// database and version, each after its label, then "确认" and "取消".
DialogTemplate SdeLoginTemplate(const SdeLoginResources& resources);

class CSdeConnect : public CDialog {
 public:
  // The password starts from the setting "SdePassword" of the product key's subkey "gisexport";
  // every caller empties it before showing the dialog.
  explicit CSdeConnect(CWnd* parent = nullptr);  // the export's copy
  explicit CSdeConnect(const SdeLoginResources& resources, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  // Empty until OK.
  std::unique_ptr<ConnectionProperties> m_propertySet;
  CString m_database;
  CString m_password;
  CString m_instance;
  CString m_server;
  CString m_user;
  CString m_version;

 private:
  const SdeLoginResources& resources_;
};

// What a login shows beside the password.
struct SdeLoginValues {
  CString database, instance, server, user, version;
};

// The values a login starts from: database "gisdb", instance "5151/esri_sde", the computer's
// name as server, user "sde" and version "SDE.DEFAULT".
SdeLoginValues DefaultSdeLogin();
// The computer's name; empty when it cannot be had.
CString SdeComputerName();
// Puts the values into the login, with an empty password.
void PresetSdeLogin(CSdeConnect& login, const SdeLoginValues& values);
// The values the login holds.
SdeLoginValues SdeLoginOf(const CSdeConnect& login);

// The connection values of a GIS workspace from the property set.
GisConnectionProperties GisConnectionOf(const ConnectionProperties& set);

// The preset password of the login: the setting, else its default.
CString SdePresetPassword();

}  // namespace plandb
