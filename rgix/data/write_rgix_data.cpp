// Writes the regulatory module's parameter files into each data folder of an installation folder
// from the text tables beside this file, with the system's own writers:
//   rgix_data_writer <tables folder> <installation folder>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "host/base/paths.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "rgix/codes/default_trees.h"

namespace {

constexpr int kCodeTypes[] = {0, 1, 2};

bool readText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

// LandCode.dat of one data folder from its section of the tree table.
bool writeLandCodes(const std::string& table, const CString& dist, int codeType) {
  const wchar_t* folder = rgix::codeStandardFolder(codeType);
  std::vector<rgix::LandCodeRow> rows;
  CString why;
  if (!rgix::readLandCodeRows(table, folder, rows, why) || rows.empty()) {
    std::fprintf(stderr, "land_codes.txt [%ls]: bad row or no rows %ls\n", folder, why.GetString());
    return false;
  }
  const CString at = joinPath(joinPath(dist, L"data"), folder);
  makeFolders(at);
  if (plandb::writeLandCodes(joinPath(at, plandb::kLandCodeFile), rgix::landCodeTree(rows),
                             plandb::kLandCodeColumns, why))
    return true;
  std::fprintf(stderr, "%ls: %ls\n", at.GetString(), why.GetString());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: rgix_data_writer TABLES-FOLDER INSTALLATION-FOLDER\n");
    return 2;
  }
  std::string table;
  if (!readText(std::string(argv[1]) + "/land_codes.txt", table)) {
    std::fprintf(stderr, "cannot read %s/land_codes.txt\n", argv[1]);
    return 1;
  }
  for (int codeType : kCodeTypes)
    if (!writeLandCodes(table, CString(argv[2]), codeType)) return 1;
  return 0;
}
