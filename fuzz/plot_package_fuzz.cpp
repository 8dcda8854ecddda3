// Fuzzes the plotter packages (plotsty.dat, plotpmp.dat): a count, then named files.
#include "parameter_fuzz.h"
#include "plandb/helpers/plot_package.h"

namespace {

using Entries = std::vector<plandb::PlotPackageEntry>;

bool load(CArchive& ar, Entries& entries) { return plandb::loadPlotPackage(ar, entries); }
// Serves both the seed and the round trip, so the seed has the form that load must read back.
std::vector<BYTE> store(const Entries& entries) { return plandb::plotPackageBytes(entries); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // One entry holds five bytes and the other none, so the seed covers an empty file too.
  writeParameterSeed("plotpmp.dat", store({{L"图则-PDF.pmp", "media"}, {L"b.pc3", ""}}));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<Entries>(data, size, load, store);
  return 0;
}
