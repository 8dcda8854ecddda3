// A slide of 5 MB turned into drawing lines, as slidin does (goal: under a second).
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "host/base/file_writer.h"
#include "host/base/hugepages.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "layer/slides/slide_import.h"
#include "layer/slides/slide_reader.h"

namespace {

// Run as the program runs: with the allocator asking for huge pages.
const bool restarted = (pxaRestartWithHugePages(), true);

constexpr std::size_t kSize = 5 * 1024 * 1024;

// Vectors of 8 bytes and common-endpoint vectors of 3 bytes, alternating, up to the size.
std::string bigSlide() {
  std::string bytes(layer::kSlideIdentification);
  bytes.resize(17, '\0');
  bytes += "\x56\x02\x80\x02\xe0\x01";
  bytes.resize(layer::kSlideHeaderSize, '\0');
  auto word = [&](int w) {
    bytes += char(w & 0xFF);
    bytes += char((w >> 8) & 0xFF);
  };
  for (int i = 0; bytes.size() + 16 < kSize; ++i) {
    word(i % 640);
    word(i % 480);
    word((i + 7) % 640);
    word((i + 3) % 480);
    bytes += "\x05\xFE\x03";
  }
  bytes += std::string("\x00\xFC", 2);
  return bytes;
}

void BM_SlidinOf5MB(benchmark::State& state) {
  TemporaryFolder folder(L"slide-bench");
  const CString path = joinPath(folder.path(), L"big.sld");
  if (!writeFileAtomically(path, bigSlide())) {
    state.SkipWithError("the slide could not be written");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    state.ResumeTiming();
    layer::ImportSlide(path, L"0");
    state.PauseTiming();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SlidinOf5MB)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
