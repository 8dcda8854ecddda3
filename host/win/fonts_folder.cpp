/*
 * Makes sure the registry value "Fonts" names an existing folder, filling one with symbolic links
 * when it does not.
 */
#include "host/win/fonts_folder.h"

#include <filesystem>
#include <system_error>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/gi/font_files.h"
#include "host/win/registry.h"

namespace fs = std::filesystem;

bool pxaSeedFontsFolder(const CString& folder) {
  RegistryKey key;
  if (!key.create(HKEY_CURRENT_USER, kShellFoldersKey)) return false;
  CString stored;
  if (key.queryString(L"Fonts", stored) && folderExists(stored)) return true;
  if (!makeFolders(folder)) return false;
  const fs::path target = nativePath(folder);
  for (const std::string& file : acgiInstalledFontFiles()) {
    std::error_code ec;
    const fs::path link = target / fs::path(file).filename();
    // symlink_status looks at the link itself, so one whose target is gone still counts as
    // present. Errors go to ec, and the loop carries on with the next font.
    if (!fs::exists(fs::symlink_status(link, ec))) fs::create_symlink(file, link, ec);
  }
  // Written last, so a folder that could not be made leaves the value as it was.
  return key.setString(L"Fonts", withoutTrailingSeparators(folder));
}

bool pxaSeedFontsFolder() { return pxaSeedFontsFolder(joinPath(configFolder(), L"pxa6/fonts")); }
