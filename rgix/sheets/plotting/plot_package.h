// Plot-style packages: plotter configuration and description files carried as one archive
// (int32 count; then per file its name, int32 size and bytes).
#pragma once

#include <string>
#include <vector>

#include "host/base/cstring.h"

namespace rgix {

// One file of a package, read whole.
struct PlotPackageEntry {
  CString name;  // without folder
  std::string bytes;
};

// What packing the picked files came to.
struct PlotPackingResult {
  bool written = false;  // the package file was written
  int entries = 0;       // files packed (the count the package holds)
  CString why;           // why the package was not written: "FILE: reason"
};

// Packs the files that can be read, in their order, into the package at packagePath (replaced
// through a temporary file); a file that cannot be read is left out of the count.
PlotPackingResult packPlotFiles(const CString& packagePath, const std::vector<CString>& files);

// The package's entries; false, with nothing given, for a count or size beyond the bytes or a
// package cut short.
bool readPlotPackage(const CString& packagePath, std::vector<PlotPackageEntry>& entries);

// A name that stays inside the target folder: not empty, no separator, drive letter or "..".
bool isPlainEntryName(const CString& name);

// Writes every entry into the folder, each through a temporary file renamed over the target;
// an entry whose name is refused or whose file cannot be written is passed over. True when the
// package could be read and every entry was written; else `why` names the first file that
// failed and says why.
bool unpackPlotPackage(const CString& packagePath, const CString& folder, CString& why);

}  // namespace rgix
