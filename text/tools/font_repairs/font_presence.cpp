/*
 * Finds out whether the fonts a text style names can be found, looking in the fonts folder first
 * and asking the host's file search last. A caller gets the folder once from readFontsFolder and
 * hands it to the checks for each style.
 */
#include "text/tools/font_repairs/font_presence.h"

#include "host/base/paths.h"
#include "host/db/symbolrecords.h"
#include "host/ed/findfile.h"
#include "host/win/registry.h"
#include "plandb/helpers/registry_folders.h"

namespace text {

bool readFontsFolder(CString& folder) {
  return M_GetRegStr(HKEY_CURRENT_USER,
                     L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                     L"Fonts", folder) == 1;
}

bool fontIsPresent(const CString& name, const CString& fontsFolder) {
  if (name.IsEmpty()) return true;
  CString file = name;
  if (file.Find(L'.') < 0) file += L".shx";
  CString folder = fontsFolder;
  // The folder may come with or without trailing backslashes; trimming leaves exactly one in the
  // joined path.
  folder.TrimRight(L'\\');
  const CString path = folder + L"\\" + file;
  if (fileExists(path)) return true;
  // Collections hold TrueType faces too, so "simsun.ttf" is met by "simsun.ttc". The comparison
  // regards case: "simsun.TTF" is not tried this way.
  if (path.Right(4) == L".ttf" && fileExists(path.Left(path.GetLength() - 4) + L".ttc"))
    return true;
  wchar_t found[1024];
  // Searches for the completed name, so "onpath" is looked for as "onpath.shx".
  return acedFindFile(file, found) == RTNORM;
}

bool styleLacksFonts(const AcDbTextStyleTableRecord& style, const CString& fontsFolder) {
  if (!fontIsPresent(style.fileName().c_str(), fontsFolder)) return true;
  return !fontIsPresent(style.bigFontFileName().c_str(), fontsFolder);
}

}  // namespace text
