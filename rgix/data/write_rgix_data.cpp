// Writes the regulatory module's parameter files into each data folder of an installation folder
// from the text tables beside this file, with the system's own writers:
//   rgix_data_writer <tables folder> <installation folder>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "host/base/paths.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "rgix/lines/setback/setback_table.h"
#include "rgix/parcels/codes/default_trees.h"

namespace {

// Turns two text tables into the binary-side parameter files of every data folder, one folder per
// code type. The land codes differ by folder, each taken from its own section, while one set of
// setback values is checked once and written to all. Any failure prints a message and ends the run
// with exit code 1; wrong usage gives 2.
constexpr int kCodeTypes[] = {0, 1, 2};

bool readText(const std::string& path, std::string& text) {
  // An empty file still counts as read; the callers turn it down later, for having no rows or no
  // option.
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
  // An empty section is an error too, so no file is written without codes; the reason printed may
  // then be blank.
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

// Backline.dat of every data folder from backline.txt: "option N", then "index value ..." lines
// in index order; '#' starts a comment line.
bool writeBacklines(const std::string& table, const CString& dist) {
  std::istringstream in(table);
  std::string line, word;
  // Stays -1 until an option line is read, so a table without one fails the range check below.
  int option = -1;
  AcArray<double> values;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    if (line.empty() || line[0] == '#' || !(fields >> word)) continue;
    int index = 0;
    double value = 0;
    if (word == "option" && fields >> option) continue;
    if (std::sscanf(word.c_str(), "%d", &index) != 1 || index != values.length() ||
        !(fields >> value)) {
      std::fprintf(stderr, "backline.txt: bad line \"%s\"\n", line.c_str());
      return false;
    }
    values.append(value);
  }
  // The whole table is checked before the first folder is touched, so a bad one leaves every
  // Backline.dat as it was.
  if (values.length() != rgix::kSetbackValues || (option != 0 && option != 1)) {
    std::fprintf(stderr, "backline.txt: want option 0 or 1 and %d values\n", rgix::kSetbackValues);
    return false;
  }
  for (int codeType : kCodeTypes) {
    const CString at = joinPath(joinPath(dist, L"data"), rgix::codeStandardFolder(codeType));
    makeFolders(at);
    std::wstring why;
    if (!rgix::writeBacklineFile(joinPath(at, rgix::kBacklineFile), option, values, why)) {
      std::fprintf(stderr, "%ls: %ls\n", at.GetString(), why.c_str());
      return false;
    }
  }
  return true;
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
  // The land codes are already written by now, so a failure from here on leaves the new
  // LandCode.dat files in place.
  std::string backlines;
  if (!readText(std::string(argv[1]) + "/backline.txt", backlines)) {
    std::fprintf(stderr, "cannot read %s/backline.txt\n", argv[1]);
    return 1;
  }
  return writeBacklines(backlines, CString(argv[2])) ? 0 : 1;
}
