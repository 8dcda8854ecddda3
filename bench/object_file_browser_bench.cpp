// The drawing file search over a tree of 2,000 folders (ten below each of 200) holding 10 files
// each, half of them drawings: 20,000 files walked and 10,000 drawings reported with their sizes,
// times and attributes; aim below 2 s.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/base/paths.h"
#include "object/tools/file_browser/file_search.h"

namespace {

using namespace object::file_browser;
namespace fs = std::filesystem;

void makeTree(const fs::path& root) {
  for (int top = 0; top < 200; ++top) {
    const fs::path outer = root / ("area" + std::to_string(top));
    for (int inner = 0; inner < 10; ++inner) {
      const fs::path folder = inner == 0 ? outer : outer / ("part" + std::to_string(inner));
      fs::create_directories(folder);
      for (int file = 0; file < 10; ++file) {
        const std::string name = "sheet" + std::to_string(file) + (file % 2 ? ".dwg" : ".txt");
        std::ofstream(folder / name) << name;
      }
    }
  }
}

void BM_SearchTwentyThousandFiles(benchmark::State& state) {
  TemporaryFolder folder;
  makeTree(nativePath(folder.path()));
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    const SearchEvents events{{}, [&](const DrawingFile&) { ++found; }};
    searchDrawingFiles(folder.path(), {}, events);
  }
  if (found != 10000) state.SkipWithError("not every drawing was found");
  state.counters["drawings"] = double(found);
}
BENCHMARK(BM_SearchTwentyThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
