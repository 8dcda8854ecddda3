// Writes the layer module's parameter files into each data folder of an installation folder
// and the menu file from the text tables beside this file, with the module's own writers:
//   layer_data_writer <tables folder> <installation folder>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/win/menu_table.h"
#include "layer/layers/layer_table.h"
#include "layer/sysvars/sysvar_files.h"

namespace {

// Each of these folders receives the same three parameter files, whereas the menu file is written
// once, under support.
constexpr const wchar_t* kDataFolders[] = {L"data/Code2011", L"data/Code1990", L"data/Village"};

// The fields of the table's rows: tab-separated, '#' lines and empty lines skipped.
std::vector<std::vector<CString>> readTable(const std::string& path) {
  std::vector<std::vector<CString>> rows;
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    // Ending the program here keeps an unreadable table from passing as an empty one and being
    // written out as a file without rows.
    std::exit(1);
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<CString> fields;
    size_t start = 0;
    // Empty fields are kept, since later code finds columns by position: two tabs in a row between
    // a and b give three fields, a, an empty one and b. The text after the last tab is added below
    // the loop, so a line without tabs still gives one field.
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      fields.emplace_back(line.substr(start, tab - start).c_str());
    fields.emplace_back(line.substr(start).c_str());
    rows.push_back(std::move(fields));
  }
  return rows;
}

layer::LayerTable layerTable(const std::vector<std::vector<CString>>& rows) {
  layer::LayerTable table;
  // The first column serves as both of the first two arguments. A row with fewer than three
  // columns makes at() throw, which nothing here catches, so the writer stops before any file is
  // written.
  for (const auto& r : rows)
    table.add(r.at(0), r.at(0), layer::parseColourText(r.at(1), L','), r.at(2));
  return table;
}

std::vector<layer::SysVarRecord> settings(const std::vector<std::vector<CString>>& rows) {
  std::vector<layer::SysVarRecord> records;
  for (const auto& r : rows) {
    layer::SysVarRecord s;
    s.name = r.at(0);
    s.type = int(std::wcstol(r.at(1), nullptr, 10));
    const CString& value = r.at(2);
    // The scan fills as many numbers as the value holds: 10,20 sets x and y and leaves z as the
    // record was made. It runs for every type, so a type 0 value of 35 sets x as well as intValue.
    std::swscanf(value, L"%lf,%lf,%lf", &s.x, &s.y, &s.z);
    if (s.type == 0) s.intValue = int(std::wcstol(value, nullptr, 10));
    if (s.type == 2) s.text = value;
    records.push_back(s);
  }
  return records;
}

// The menu tree: two blanks of indent a level; "-" a separator; a popup has no command; "\t" in
// a caption stands for a tab.
std::vector<PxaMenuRow> menuRows(const std::vector<std::vector<CString>>& rows) {
  std::vector<PxaMenuRow> menu;
  for (const auto& r : rows) {
    PxaMenuRow row;
    CString label = r.at(0);
    while (label.GetLength() > 0 && label[0] == L' ') label = label.Mid(1);
    // Four leading blanks give level 2. This must come before the Replace below, which turns two
    // characters into one and would make the indent look wider.
    row.level = (r.at(0).GetLength() - label.GetLength()) / 2;
    label.Replace(L"\\t", L"\t");
    // A separator row needs only its first column; the others are not read, so they may be left
    // out of the table.
    if (label == L"-") {
      row.label = L"\u2500\u2500\u2500\u2500";
      row.separator = 1;
    } else {
      row.label = label;
      row.command = r.at(1);
      row.help = r.at(2);
      row.popup = row.command.IsEmpty() ? 1 : 0;
    }
    menu.push_back(row);
  }
  return menu;
}

bool write(const CString& path, const std::vector<unsigned char>& bytes) {
  std::wstring why;
  // On failure the reason goes to stderr with the path, and main turns the false into exit code 1.
  if (writeFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, &why))
    return true;
  std::fprintf(stderr, "%ls: %ls\n", path.GetString(), why.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: layer_data_writer TABLES-FOLDER INSTALLATION-FOLDER\n");
    return 2;
  }
  const std::string tables = std::string(argv[1]) + "/";
  const CString dist(argv[2]);
  // The layer and system variable bytes are built before the first write, so a fault in those
  // tables leaves the installation folder untouched.
  const std::vector<BYTE> layers =
      layer::layerTableBytes(layerTable(readTable(tables + "layerParm.txt")));
  const auto set = layer::sysVarSetBytes(settings(readTable(tables + "SysVarSet.txt")));
  std::vector<CString> names;
  for (const auto& r : readTable(tables + "SysVarCom.txt")) names.push_back(r.at(0));
  const auto com = layer::sysVarNamesBytes(names);
  makeFolders(joinPath(dist, L"support"));
  if (!write(joinPath(dist, L"support/pxamenu.dat"),
             pxaMenuTableBytes(menuRows(readTable(tables + "menus.txt")))))
    return 1;
  for (const wchar_t* folder : kDataFolders) {
    const CString at = joinPath(dist, folder);
    makeFolders(at);
    // The first failed write ends the run; files and folders written before it stay in place.
    if (!write(joinPath(at, layer::kLayerFile), {layers.begin(), layers.end()}) ||
        !write(joinPath(at, layer::kSysVarSetFile), set) ||
        !write(joinPath(at, layer::kSysVarComFile), com))
      return 1;
  }
  return 0;
}
