// Writes gisdata.mdb into every data folder of the installation from mappings.txt:
//   gisexport_data_writer <module data folder> <installation folder>
#include <cstdio>
#include <string>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "plandb/helpers/gis_mapping/mapping_table.h"

// Exit code 2 stands for a wrong call and 1 for a failed read or write. The first folder that
// fails ends the run, and files written before it stay.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gisexport_data_writer DATA_FOLDER INSTALLATION_FOLDER\n");
    return 2;
  }
  const CString source = joinPath(utf8ToWideLenient(argv[1]).c_str(), L"mappings.txt");
  const CString installation = utf8ToWideLenient(argv[2]).c_str();
  plandb::MappingTable table;
  std::wstring error;
  // The mappings are read once, before any folder is touched, so an unreadable source leaves the
  // installation unchanged.
  if (!plandb::readMappingTable(source, table, error)) {
    std::fprintf(stderr, "%s\n", wideToUtf8(error).c_str());
    return 1;
  }
  for (const wchar_t* folder : {L"data/Code2011", L"data/Code1990", L"data/Village", L"data"}) {
    const CString target = joinPath(joinPath(installation, folder), L"gisdata.mdb");
    // The folder is made first because the file is created inside it.
    makeFolders(folderOf(target));
    // The rows are written only if the file was created, and either failure leaves its reason in
    // error.
    if (!plandb::createMappingFile(target, error) ||
        !plandb::writeMappingRows(target, table, error)) {
      std::fprintf(stderr, "%s: %s\n", wideToUtf8(std::wstring(target)).c_str(),
                   wideToUtf8(error).c_str());
      return 1;
    }
  }
  return 0;
}
