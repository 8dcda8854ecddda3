/*
 * Copies the result of the host's file search into the caller's buffer and, at start-up, installs
 * the hooks that search and text drawing use.
 */
#include "host/ed/findfile.h"

#include <cwchar>

#include "host/ed/sysvars.h"
#include "host/gi/shx_text.h"

namespace {

std::wstring drawingFolder() {
  resbuf rb{};
  if (acedGetVar(L"DWGPREFIX", &rb) != RTNORM) return {};
  std::wstring folder = rb.resval.rstring ? rb.resval.rstring : L"";
  // acedGetVar allocates the string for the caller, who must free it.
  delete[] rb.resval.rstring;
  return folder;
}

const bool drawingFolderInstalled = (pxaSetDrawingFolderSource(&drawingFolder), true);

}  // namespace

int acedFindFile(const wchar_t* fname, wchar_t* result, size_t bufLen) {
  if (!fname || !result || bufLen == 0) return RTERROR;
  std::wstring found;
  // The terminating null needs room too: 259 characters fit a buffer of 260.
  if (!pxaFindFile(fname, found) || found.size() >= bufLen) return RTERROR;
  std::wmemcpy(result, found.c_str(), found.size() + 1);
  return RTNORM;
}

namespace {

// Texts ask for their shape fonts each time they are drawn or measured.
const bool fontSearchInstalled = (acgiSetFontFileFinder(&pxaFindFileKept), true);

}  // namespace
