// Packs the plotter configurations (*.pc3) and media descriptions (*.pmp) of plot/ into
// plotsty.dat and plotpmp.dat of each data folder of an installation folder:
//   rgix_plot_packages <data folder> <installation folder>
#include <cstdio>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "plandb/helpers/plot_package.h"

namespace {

constexpr const wchar_t* kDataFolders[] = {L"data/Code2011", L"data/Code1990", L"data/Village"};
struct Package {
  const wchar_t* pattern;
  const wchar_t* name;
};
constexpr Package kPackages[] = {{L"*.pc3", L"plotsty.dat"}, {L"*.pmp", L"plotpmp.dat"}};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: rgix_plot_packages <data folder> <installation folder>\n", stderr);
    return 2;
  }
  const CString sources = joinPath(utf8ToWideLenient(argv[1]).c_str(), L"plot");
  const CString dist = utf8ToWideLenient(argv[2]).c_str();
  for (const Package& package : kPackages) {
    std::vector<CString> files;
    for (const FolderEntry& entry : listFolder(sources, package.pattern))
      files.push_back(entry.path);
    for (const wchar_t* folder : kDataFolders) {
      const CString target = joinPath(joinPath(dist, folder), package.name);
      makeFolders(folderOf(target));
      const plandb::PlotPackingResult packed = plandb::packPlotFiles(target, files);
      if (!packed.written || packed.entries != static_cast<int>(files.size())) {
        std::fprintf(stderr, "cannot write %s\n", wideToUtf8(target.str()).c_str());
        return 1;
      }
    }
  }
  return 0;
}
