#include "host/app/first_start.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "host/base/codepage.h"
#include "host/base/filesearch.h"
#include "host/base/paths.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/win/registry.h"

namespace {

// The folder as the launcher writes it: absolute, without a trailing separator.
CString storedForm(const CString& folder) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(nativePath(folder), ec);
  if (ec) return withoutTrailingSeparators(folder);
  return withoutTrailingSeparators(utf8ToWideLenient(absolute.lexically_normal().string()).c_str());
}

bool named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// PxaDir when it is due: the folder cadhost runs from, else empty.
CString installationDue(const RegistryKey& key) {
  const CString running = pxaInstallFolder().c_str();
  if (running.IsEmpty() || !folderExists(running)) return CString();
  const CString folder = storedForm(running);
  CString stored;
  if (!key.queryString(L"PxaDir", stored)) return folder;
  if (!folderExists(stored)) {
    acutPrintf(
        L"\nThe installation folder %s (PxaDir in the registry) does not exist; %s takes its "
        L"place.",
        stored.GetString(), folder.GetString());
    return folder;
  }
  if (named("PXA_DIST") && storedForm(stored) != folder) return folder;
  return CString();
}

// The map desk finds the installation under the machine's key; it gets the folder PxaDir names
// when it has none.
bool seedMapdeskKey(const RegistryKey& systemKey) {
  CString folder;
  if (!systemKey.queryString(L"PxaDir", folder) || folder.IsEmpty()) return true;
  RegistryKey mapdesk;
  if (!mapdesk.create(HKEY_LOCAL_MACHINE, kMapdeskKey)) return false;
  CString stored;
  if (mapdesk.queryString(L"pxadir", stored)) return true;
  return mapdesk.setString(L"pxadir", folder);
}

}  // namespace

bool pxaSeedSystemKey() {
  RegistryKey key;
  if (!key.create(HKEY_CURRENT_USER, kPxaSystemKey)) return false;
  bool written = true;
  if (const CString folder = installationDue(key); !folder.IsEmpty())
    written = key.setString(L"PxaDir", folder);
  CString host;
  if (!key.queryString(L"CurAcadVer", host))
    written = key.setString(L"CurAcadVer", acrxProductKey()) && written;
  return seedMapdeskKey(key) && written;
}
