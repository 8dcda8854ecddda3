// Plot-style packages: plotter configuration and description files carried as one archive
// (int32 count; then per file its name, int32 size and bytes).
#pragma once

#include <string>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "host/base/wintypes.h"
#include "plandb/helpers/export.h"
#include "plandb/helpers/parameter_file.h"

namespace plandb {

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
PLANDB_API PlotPackingResult packPlotFiles(const CString& packagePath,
                                           const std::vector<CString>& files);

// The package's entries, all of them or none: a count or size beyond the bytes, a package cut
// short or bytes after the last entry make it damaged (kept as NAME.damaged); nothing is told.
PLANDB_API ParameterFileRead readPlotPackage(const CString& packagePath,
                                             std::vector<PlotPackageEntry>& entries);
// The entries from an archive: the count, then each entry's name, size and bytes.
PLANDB_API bool loadPlotPackage(CArchive& ar, std::vector<PlotPackageEntry>& entries);
// The package's bytes, as packPlotFiles writes them.
PLANDB_API std::vector<BYTE> plotPackageBytes(const std::vector<PlotPackageEntry>& entries);

// A name that stays inside the target folder: not empty, no separator, drive letter, ".." or NUL
// character.
PLANDB_API bool isPlainEntryName(const CString& name);

// A package and the folder it unpacks into.
struct PlotPackageTarget {
  CString packagePath;
  CString folder;
};

// Installs the packages' entries all or none: every package is read and every entry checked (a
// plain name, no folder in its place, a temporary file written beside its target) before any
// target is replaced. False, with `why` naming the first file that failed and why, when
// anything was refused; then no target has changed.
PLANDB_API bool installPlotPackages(const std::vector<PlotPackageTarget>& packages, CString& why);
// installPlotPackages of the one package.
PLANDB_API bool unpackPlotPackage(const CString& packagePath, const CString& folder, CString& why);

}  // namespace plandb
