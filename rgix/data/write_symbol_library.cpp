// Writes the list file of the facility symbol library in each data folder of an installation
// folder, by the dialog's own Refresh over the library drawing already there:
//   rgix_symbol_library_writer <installation folder>
#include <cstdio>

#include "host/base/paths.h"
#include "rgix/parcels/facilities/symbol_library.h"

namespace {

constexpr const wchar_t* kDataFolders[] = {L"data/Code2011", L"data/Code1990", L"data/Village"};

bool writeList(const CString& folder) {
  const CString drawing = joinPath(folder, rgix::kSymbolLibrary);
  CStringArray names;
  bool written = false;
  if (!rgix::refreshSymbolList(drawing, joinPath(folder, rgix::kSymbolList), names, &written)) {
    std::fprintf(stderr, "cannot read %ls\n", drawing.GetString());
    return false;
  }
  if (written) return true;
  std::fprintf(stderr, "cannot write the list of %ls\n", drawing.GetString());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: rgix_symbol_library_writer INSTALLATION-FOLDER\n");
    return 2;
  }
  for (const wchar_t* folder : kDataFolders)
    if (!writeList(joinPath(CString(argv[1]), folder))) return 1;
  return 0;
}
