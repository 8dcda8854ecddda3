// Fuzzes layerParm.dat, the standard layer table: a count, then key, name, linetype and colour.
#include "parameter_fuzz.h"
#include "plandb/helpers/layer_file.h"

namespace {

// The texts lie flat, three to a row, beside one colour for each row; the seed's two rows make six
// texts and two colours.
struct Rows {
  CStringArray texts;
  CDWordArray colours;
};

bool load(CArchive& ar, Rows& rows) {
  return plandb::loadLayerRecords(ar, rows.texts, rows.colours);
}
std::vector<BYTE> store(const Rows& rows) {
  return plandb::layerFileBytes(rows.texts, rows.colours);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Rows rows;
  // The second row's linetype is empty, so the seed also holds a text of no length.
  for (const wchar_t* text : {L"DL-HX", L"道路红线", L"CONTINUOUS", L"HX-BACK", L"后退线", L""})
    rows.texts.Add(text);
  rows.colours.Add(0xC3000001);
  rows.colours.Add(0xC2FF8000);
  writeParameterSeed("layerParm.dat", store(rows));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Rows is named because no argument lets the compiler deduce it.
  readAndRoundTrip<Rows>(data, size, load, store);
  return 0;
}
