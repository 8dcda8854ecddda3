// The launcher's registry operations, on the host's registry store: one store for every program,
// so there is no 64-bit view to ask for.
#include "launcher/hosts/launcher_dlg.h"

// The access mask asks nothing more of the one store than that the key exists.
int CLauncherDlg::OpenRegKey(HKEY root, const CString& path, REGSAM, RegistryKey& key) {
  return key.open(root, path) ? 1 : 0;
}

int CLauncherDlg::CreateRegKey(HKEY root, const CString& path, RegistryKey& key) {
  return key.create(root, path) ? 1 : 0;
}

int CLauncherDlg::ReadRegString(HKEY root, const CString& path, const CString& name,
                                CString& value) {
  RegistryKey key;
  if (!OpenRegKey(root, path, KEY_READ, key)) return 0;
  const DWORD type = key.valueType(name);
  if (type != REG_SZ && type != REG_EXPAND_SZ) return 0;
  return key.queryString(name, value) ? 1 : 0;
}

int CLauncherDlg::WriteRegString(HKEY root, const CString& path, const CString& name,
                                 const CString& value) {
  RegistryKey key;
  return CreateRegKey(root, path, key) && key.setString(name, value) ? 1 : 0;
}

int CLauncherDlg::WriteRegDword(HKEY root, const CString& path, const CString& name, DWORD value) {
  RegistryKey key;
  return CreateRegKey(root, path, key) && key.setDword(name, value) ? 1 : 0;
}

int CLauncherDlg::EnumRegSubKeys(HKEY root, const CString& path, std::vector<CString>& names) {
  RegistryKey key;
  if (!OpenRegKey(root, path, KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS, key)) return 0;
  const std::vector<CString> found = key.subkeyNames();
  names.insert(names.end(), found.begin(), found.end());
  return found.empty() ? 0 : 1;
}
