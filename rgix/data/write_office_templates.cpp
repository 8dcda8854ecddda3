// Packs the office templates of table exports and reports, kept as flat packages in the folders
// beside this file, into each data folder of an installation folder, and the balance templates
// of each data folder from balance/<folder>/:
//   rgix_office_templates <data folder> <installation folder>
#include <cstdio>
#include <string>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/office/flat_package.h"

namespace {

constexpr const wchar_t* kDataFolders[] = {L"data/Code2011", L"data/Code1990", L"data/Village"};
// Each template and the folder of its source.
struct Template {
  const wchar_t* folder;
  const wchar_t* name;
};
constexpr Template kTemplates[] = {
    {L"office", L"EXCEL表格.xlt"},   {L"office", L"WORD表格.dot"},  {L"reports", L"指标总表.dot"},
    {L"reports", L"用地平衡表.dot"}, {L"reports", L"给水排水.dot"}, {L"reports", L"中小学表.dot"},
    {L"reports", L"公共绿地.dot"},   {L"reports", L"停车场.dot"},   {L"reports", L"医院规划.dot"},
    {L"reports", L"体育设施.dot"},   {L"reports", L"电力电信.dot"}, {L"reports", L"广场规划.dot"},
    {L"reports", L"交通站场.dot"},   {L"reports", L"环卫设施.dot"}, {L"reports", L"公交设施.dot"},
    {L"reports", L"防灾设施.dot"},   {L"reports", L"保护单位.dot"}, {L"reports", L"规划道路.dot"}};
constexpr const wchar_t* kBalanceTemplates[] = {L"用地平衡表1.xlt", L"用地平衡表2.xlt",
                                                L"用地平衡表1.dot", L"用地平衡表2.dot"};

// Reads the flat package of a template; false with a message.
bool readTemplate(const CString& source, const wchar_t* name, OfficePackage& package) {
  std::string xml;
  std::wstring why;
  if (readWholeFile(source, xml) && readFlatPackage(xml, package, why)) return true;
  std::fprintf(stderr, "cannot read the source of %s: %s\n", wideToUtf8(name).c_str(),
               wideToUtf8(why).c_str());
  return false;
}

// Saves a package into a data folder; false with a message.
bool saveTemplate(OfficePackage& package, const CString& dist, const wchar_t* folder,
                  const wchar_t* name) {
  const CString at = joinPath(dist, folder);
  makeFolders(at);
  if (package.save(joinPath(at, name))) return true;
  std::fprintf(stderr, "cannot write %s\n", wideToUtf8(name).c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <installation folder>\n", argv[0]);
    return 2;
  }
  const CString dist(argv[2]);
  for (const auto& [folder, name] : kTemplates) {
    OfficePackage package;
    const CString source = joinPath(joinPath(CString(argv[1]), folder), CString(name) + L".xml");
    if (!readTemplate(source, name, package)) return 1;
    for (const wchar_t* dataFolder : kDataFolders)
      if (!saveTemplate(package, dist, dataFolder, name)) return 1;
  }
  for (const wchar_t* folder : kDataFolders)
    for (const wchar_t* name : kBalanceTemplates) {
      const CString source = joinPath(joinPath(CString(argv[1]), L"balance"),
                                      fileNameOf(folder) + L"/" + name + L".xml");
      OfficePackage package;
      if (!readTemplate(source, name, package) || !saveTemplate(package, dist, folder, name))
        return 1;
    }
  return 0;
}
