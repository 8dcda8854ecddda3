/*
 * Finds the folder of the running program and writes it, with the product's name and language and
 * the user's roaming folder, into the registry. Values equal to the stored ones are not written
 * again, and nothing is written when the folder cannot be found.
 */
#include "host/app/registration.h"

#include <filesystem>
#include <system_error>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/rx/rxapp.h"
#include "host/win/registry.h"

namespace {

struct RegisteredValue {
  HKEY root;
  const wchar_t* name;
  CString value;
};

bool writeWhenDifferent(const RegisteredValue& v) {
  RegistryKey key;
  if (!key.create(v.root, acrxProductKey())) return false;
  CString stored;
  if (key.queryString(v.name, stored) && stored == v.value) return true;
  return key.setString(v.name, v.value);
}

}  // namespace

CString pxaHostFolder() {
  std::error_code ec;
  // The link names the program file itself, whatever the working folder or argv[0] says.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return CString();
  return utf8ToWideLenient(program.parent_path().string()).c_str();
}

bool pxaRegisterHost() {
  const CString folder = pxaHostFolder();
  if (folder.IsEmpty()) return false;
  const RegisteredValue values[] = {
      {HKEY_LOCAL_MACHINE, L"ProductName", L"cadhost 6.0"},
      {HKEY_LOCAL_MACHINE, L"Language", L"简体中文"},
      {HKEY_LOCAL_MACHINE, L"AcadLocation", folder},
      {HKEY_LOCAL_MACHINE, L"ExtensionRootFolder", folder},
      {HKEY_CURRENT_USER, L"RoamableRootFolder", joinPath(configFolder(), L"pxa6")},
  };
  bool written = true;
  // The call stands left of &&, so the remaining values are still written after one has failed.
  for (const RegisteredValue& v : values) written = writeWhenDifferent(v) && written;
  return written;
}
