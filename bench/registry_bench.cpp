// Reading the registry file: a value of bytes continued over many lines reads in time that
// grows with its lines.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "host/win/registry_file.h"

namespace {

void BM_ValueContinuedOverLines(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  std::string text =
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\k]\n\"blob\"=hex:00";
  for (int line = 1; line < lines; ++line) text += ",\\\n  ab";
  text += "\n";
  for (auto _ : state) {
    RegistryData data;
    CString error;
    std::vector<CString> badLines;
    benchmark::DoNotOptimize(parseRegistryText(text, data, error, badLines));
  }
  state.SetComplexityN(lines);
}
BENCHMARK(BM_ValueContinuedOverLines)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
