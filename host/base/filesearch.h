// The host's one file search: patterns, linetypes, fonts, shape fonts, menus and data files are
// found in the drawing's folder, then on the support path, then in the installation folder.
#pragma once

#include <string>
#include <vector>

// The installation folder (PxaDir) with a trailing `/`: the folder PXA_DIST names, else the
// dist/ folder of the source tree the program was built in (found from the program's own
// place, so that any working folder will do). Empty when neither exists.
std::wstring pxaInstallFolder();

// The folders of a list, empty entries left out.
std::vector<std::wstring> pxaSplitPathList(const std::wstring& list, wchar_t separator);

// The support path's folders in search order: those PXA_SUPPORT_PATH names (separated by ':'),
// those added, then the installation folder's support folders ("support/", "sys64/cad2012/")
// unless named before.
std::vector<std::wstring> pxaSupportFolders();
// Adds a folder to the support path after the ones added before (once).
void pxaAddSupportFolder(const std::wstring& folder);

// Where the current drawing lies; the editor sets it (DWGPREFIX). Null clears it.
using PxaDrawingFolderSource = std::wstring (*)();
void pxaSetDrawingFolderSource(PxaDrawingFolderSource source);

// Finds a file: the name itself (absolute, or from the working folder), then in the drawing's
// folder, then on the support path, then in the installation folder. Names match without regard
// to case, `\` stands for `/`, and any characters may stand in folder and file names. True with
// the absolute path in `found`.
bool pxaFindFile(const std::wstring& name, std::wstring& found);

// pxaFindFile, its answer (found or not) kept for the name while the drawing's folder and the
// support path stay the same: for files looked for again and again
// (fonts, hatch patterns), one disk search per name and search path.
bool pxaFindFileKept(const std::wstring& name, std::wstring& found);
