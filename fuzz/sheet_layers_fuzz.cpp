// Fuzzes the sheet layer files (*.prm and TuzeLayer.dat): the row and column counts, then cells.
#include "parameter_fuzz.h"
#include "rgix/sheets/layouts/tuze_layer_file.h"

namespace {

struct Cells {
  CStringArray texts;
  int columns = 0;
};

bool load(CArchive& ar, Cells& cells) {
  return rgix::loadTuzeLayerRecords(ar, cells.texts, cells.columns);
}
std::vector<BYTE> store(const Cells& cells) {
  return rgix::tuzeLayerFileBytes(cells.texts, cells.columns);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Cells cells;
  for (const wchar_t* text : {L"道路", L"隐藏", L"显示", L"显示", L"隐藏"}) cells.texts.Add(text);
  cells.columns = rgix::kTuzeLayerColumns;
  writeParameterSeed("sheet.prm", store(cells));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<Cells>(data, size, load, store);
  return 0;
}
