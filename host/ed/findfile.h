// The host's file search: a name as given, beside the current drawing, then on the support path.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Finds a file: the name itself (absolute, or from the working folder), then in the current
// drawing's folder (DWGPREFIX), then in each support folder in order; names match without regard
// to case and `\` stands for `/`. RTNORM with the full path in result, RTERROR when it is not
// found or the path does not fit in bufLen.
int acedFindFile(const wchar_t* fname, wchar_t* result, size_t bufLen);
template <size_t N> int acedFindFile(const wchar_t* fname, wchar_t (&result)[N]) {
  return acedFindFile(fname, result, N);
}

// Adds a folder to the end of the support path (once). The environment variable
// PXA_SUPPORT_PATH (folders separated by ':') comes after these.
void pxaAddSupportFolder(const std::wstring& folder);
// The support path's folders in search order.
std::vector<std::wstring> pxaSupportFolders();
