// Fuzzes pxamenu.dat, the modules' menu bar: a count, then the rows of the menu tree.
#include "host/win/menu_table.h"
#include "parameter_fuzz.h"

namespace {

bool load(CArchive& ar, std::vector<PxaMenuRow>& rows) {
  CString why;
  return pxaLoadMenuRows(ar, rows, why);
}
std::vector<BYTE> store(const std::vector<PxaMenuRow>& rows) { return pxaMenuTableBytes(rows); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::vector<PxaMenuRow> rows(3);
  rows[0] = {L"地形(&D)", L"", L"", 0, 0, 0, 1};
  rows[1] = {L"图层设置", L"编辑标准图层表", L"laydlg", 1, 0, 0, 0};
  rows[2] = {L"", L"", L"", 1, 1, 0, 0};
  writeParameterSeed("pxamenu.dat", store(rows));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<std::vector<PxaMenuRow>>(data, size, load, store);
  return 0;
}
