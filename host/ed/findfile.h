// acedFindFile: the host's file search (host/base/filesearch.h) with the current drawing's
// folder taken from DWGPREFIX.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/base/filesearch.h"

// Finds a file: the name itself (absolute, or from the working folder), then in the current
// drawing's folder (DWGPREFIX), then in each support folder in order, then in the installation
// folder; names match without regard to case and `\` stands for `/`. RTNORM with the full path
// in result, RTERROR when it is not found or the path does not fit in bufLen.
int acedFindFile(const wchar_t* fname, wchar_t* result, size_t bufLen);
template <size_t N>
int acedFindFile(const wchar_t* fname, wchar_t (&result)[N]) {
  return acedFindFile(fname, result, N);
}
