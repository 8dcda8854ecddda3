// Packs the review sheet's template, kept as a flat package in office/ beside this file (our own
// document), into each data folder of an installation folder:
//   vexo_office_templates <data folder> <installation folder>
#include <cstdio>
#include <string>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/office/flat_package.h"

namespace {

constexpr const wchar_t* kDataFolders[] = {L"data/Code2011", L"data/Code1990", L"data/Village"};
constexpr const wchar_t* kTemplates[] = {L"校审单.dot"};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <installation folder>\n", argv[0]);
    return 2;
  }
  const CString dist(argv[2]);
  for (const wchar_t* name : kTemplates) {
    const CString source = joinPath(joinPath(CString(argv[1]), L"office"), CString(name) + L".xml");
    std::string xml;
    std::wstring why;
    OfficePackage package;
    if (!readWholeFile(source, xml) || !readFlatPackage(xml, package, why)) {
      std::fprintf(stderr, "cannot read the source of %s: %s\n", wideToUtf8(name).c_str(),
                   wideToUtf8(why).c_str());
      return 1;
    }
    for (const wchar_t* folder : kDataFolders) {
      const CString at = joinPath(dist, folder);
      makeFolders(at);
      if (!package.save(joinPath(at, name))) {
        std::fprintf(stderr, "cannot write %s into %s\n", wideToUtf8(name).c_str(),
                     wideToUtf8(at.GetString()).c_str());
        return 1;
      }
    }
  }
  return 0;
}
