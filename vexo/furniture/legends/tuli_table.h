// The legend table: its rows, their categories, and the file TuliParm.dat of the data folder
// that keeps them.
#pragma once

#include <span>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "plandb/helpers/parameter_file.h"

namespace vexo {

inline constexpr const wchar_t* kTuliFile = L"TuliParm.dat";
inline constexpr int kCategoryCount = 6;
// The categories in the order of their bits: category k is bit 1 << k.
inline constexpr const wchar_t* kCategoryNames[kCategoryCount] = {L"用地图", L"道路图", L"指标图",
                                                                  L"水电图", L"分析图", L"其它图"};
inline constexpr int kOtherCategoryMask = 32;

// One legend row: its text (also the name of its block), the layer key or name whose colour its
// sample shows, "1" when a block is drawn, and the categories it is offered under.
struct TuliRow {
  CString name, layer, insertBlock;
  int categories = 0;
  bool operator==(const TuliRow&) const = default;
};

// The rows as two parallel arrays, three texts and one mask a row; a row's position is its ID.
struct TuliTable {
  CStringArray strings;
  std::vector<int> masks;

  // Three texts for every mask.
  bool consistent() const { return strings.GetSize() == 3 * static_cast<INT_PTR>(masks.size()); }
  int rows() const { return static_cast<int>(masks.size()); }
  TuliRow row(int id) const;
  void append(const TuliRow& row);
  void replace(int id, const TuliRow& row);
  void removeAt(int id);
  void clear();
};

// The index of the category of that name (case ignored), or -1.
int CategoryIndex(const CString& name);
// The sum of the ticked categories' bits; 32 ("其它图") when none is ticked.
int CategoryMask(const bool ticked[kCategoryCount]);

// Loads the count and then as many whole rows as the bytes hold; false for a negative count.
bool loadTuliRecords(CArchive& ar, TuliTable& table);
// The file's bytes of a consistent table.
std::vector<BYTE> tuliFileBytes(const TuliTable& table);
// The data folder's TuliParm.dat, or the bare name when there is no data folder.
CString TuliParmPath();
// Empties the table and reads the file into it. A missing file leaves it empty without a word;
// one that breaks off keeps its whole rows and is told in one line naming the file.
plandb::ParameterFileRead LoadTuliParm(TuliTable& table);
// Writes a consistent table to the file; false when inconsistent or not written.
bool SaveTuliParm(const TuliTable& table);

}  // namespace vexo
