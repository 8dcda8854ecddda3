// Writes the facility symbol library into each data folder of an installation folder: the
// drawing from its DXF source, then its list file by the dialog's own Refresh:
//   rgix_symbol_library_writer <sources folder> <installation folder>
#include <cstdio>

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_reader.h"
#include "rgix/facilities/symbol_library.h"

namespace {

constexpr const wchar_t* kDataFolders[] = {L"data/Code2011", L"data/Code1990", L"data/Village"};
constexpr const wchar_t* kSource = L"facility_symbols.dxf";

bool writeLibrary(const CString& source, const CString& folder) {
  AcDbDatabase db;
  DxfReadReport report;
  if (acdbReadDxfFile(&db, source.GetString(), report) != Acad::eOk) {
    std::fprintf(stderr, "%ls: %ls\n", source.GetString(), report.message.c_str());
    return false;
  }
  makeFolders(folder);
  const CString drawing = joinPath(folder, rgix::kSymbolLibrary);
  if (db.saveAs(drawing) != Acad::eOk) {
    std::fprintf(stderr, "%ls: %ls\n", drawing.GetString(), db.fileErrorMessage().c_str());
    return false;
  }
  CStringArray names;
  bool written = false;
  if (rgix::refreshSymbolList(drawing, joinPath(folder, rgix::kSymbolList), names, &written) &&
      written)
    return true;
  std::fprintf(stderr, "cannot write the list of %ls\n", drawing.GetString());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: rgix_symbol_library_writer SOURCES-FOLDER INSTALLATION-FOLDER\n");
    return 2;
  }
  const CString source = joinPath(CString(argv[1]), kSource);
  for (const wchar_t* folder : kDataFolders)
    if (!writeLibrary(source, joinPath(CString(argv[2]), folder))) return 1;
  return 0;
}
