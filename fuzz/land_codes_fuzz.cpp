// Fuzzes LandCode.dat, the land-use code tree: N, then the nested node lists. The reader flattens
// the tree, so the input is read twice and must give the same rows both times.
#include "parameter_fuzz.h"
#include "plandb/helpers/land_codes/land_codes.h"

namespace {

struct Codes {
  int columns = 0;
  CStringArray rows;
};

bool load(CArchive& ar, Codes& codes) {
  return plandb::loadLandCodeRecords(ar, codes.columns, codes.rows);
}

plandb::LandCodeNode node(const wchar_t* code, std::vector<plandb::LandCodeNode> children = {}) {
  plandb::LandCodeNode n;
  n.columns = {code, L"名称"};
  n.hasChildren = !children.empty();
  n.children = std::move(children);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  writeParameterSeed("LandCode.dat",
                     plandb::landCodeBytes({node(L"R", {node(L"R1"), node(L"R2")}), node(L"M")},
                                           plandb::kLandCodeMinColumns));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<BYTE> input(data, data + size);
  Codes first, second;
  const bool whole = readWhole(std::span<const BYTE>(input), first, load);
  if (readWhole(std::span<const BYTE>(input), second, load) != whole) __builtin_trap();
  if (first.columns != second.columns || first.rows.GetSize() != second.rows.GetSize())
    __builtin_trap();
  for (int i = 0; i < first.rows.GetSize(); ++i)
    if (first.rows[i] != second.rows[i]) __builtin_trap();
  return 0;
}
