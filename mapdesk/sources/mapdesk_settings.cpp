/*
 * Reads and writes the map desk's strings in the registry's machine branch, opening the key anew
 * for each call, and derives the installation folder and the mapping database's path from them.
 */
#include "mapdesk/sources/mapdesk_settings.h"

#include "host/win/registry.h"

const wchar_t* const kMapdeskKey = L"Software\\PxaWare\\pxa5";

bool ReadLocalMachineString(const wchar_t* key, const wchar_t* name, CString& text) {
  RegistryKey opened;
  // The type is checked before the query, so a number under that name is refused.
  if (!opened.open(HKEY_LOCAL_MACHINE, key) || opened.valueType(name) != REG_SZ) return false;
  return opened.queryString(name, text);
}

bool WriteLocalMachineString(const wchar_t* name, const CString& text) {
  RegistryKey opened;
  return opened.open(HKEY_LOCAL_MACHINE, kMapdeskKey) && opened.setString(name, text);
}

bool ReadSetting(const wchar_t* name, CString& text) {
  return ReadLocalMachineString(kMapdeskKey, name, text);
}

bool ReadInstallFolder(CString& text) {
  CString folder;
  if (!ReadSetting(L"pxadir", folder)) return false;
  // An empty value has no last character to index. Either separator is accepted at the end:
  // "/opt/pxa" gains a slash, "/opt/pxa/" stays as it is.
  const wchar_t last = folder.IsEmpty() ? L'\0' : folder[folder.GetLength() - 1];
  if (last != L'\\' && last != L'/') folder += L"/";
  text = folder;
  return true;
}

CString MappingDatabasePath() {
  CString folder;
  ReadInstallFolder(folder);
  return folder + L"data/gisdata.mdb";
}
