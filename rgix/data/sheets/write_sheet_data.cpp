// Writes TuzeLayer.dat into each data folder of an installation folder from the text table
// beside this file, with the module's own writer:
//   rgix_sheet_data_writer <tables folder> <installation folder>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "host/base/paths.h"
#include "plandb/helpers/utilities.h"
#include "rgix/sheets/layouts/tuze_layer_file.h"

namespace {

constexpr const wchar_t* kFolders[] = {L"Code2011", L"Code1990", L"Village"};

// The rows of the table: every line that is neither empty nor a comment, split at tabs.
bool readTable(const std::string& path, CStringArray& cells) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    CStringArray fields;
    M_GetFromReadLine(CString(line.c_str()), L'\t', fields);
    if (fields.GetSize() != rgix::kTuzeLayerColumns) {
      std::fprintf(stderr, "%s:%d: %d columns, not %d\n", path.c_str(), number, fields.GetSize(),
                   rgix::kTuzeLayerColumns);
      return false;
    }
    cells.Append(fields);
  }
  return cells.GetSize() > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: rgix_sheet_data_writer TABLES-FOLDER INSTALLATION-FOLDER\n");
    return 2;
  }
  const std::string table = std::string(argv[1]) + "/sheets/TuzeLayer.txt";
  CStringArray cells;
  if (!readTable(table, cells)) {
    std::fprintf(stderr, "cannot read the rows of %s\n", table.c_str());
    return 1;
  }
  for (const wchar_t* folder : kFolders) {
    const CString at = joinPath(joinPath(CString(argv[2]), L"data"), folder);
    makeFolders(at);
    std::wstring why;
    if (!rgix::writeTuzeLayerFile(joinPath(at, rgix::kTuzeLayerFile), cells, why)) {
      std::fprintf(stderr, "%ls: %ls\n", at.GetString(), why.c_str());
      return 1;
    }
  }
  return 0;
}
