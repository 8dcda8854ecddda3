/*
 * Collects the attribute texts of the chosen parcels into one flat string array and cuts that
 * array into tables. Nothing in the array records its width: cell (row, column) lies at row *
 * columnCount + column, so the width travels beside it as the size of heads or sumKinds, and those
 * must stay in step with the cells. M_CollectFieldTable gathers and sorts the rows, then filters
 * them by code. M_MakeFieldSetTable works on such full-width rows, picks columns and closes with
 * M_AddTotalRow.
 */
#include "rgix/indexes/reports/field_tables.h"

#include <cwchar>
#include <cwctype>
#include <string>
#include <utility>

#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "rgix/common/category_codes.h"
#include "rgix/common/parcel_selection.h"

namespace rgix {
namespace {

// The width is tested first so that the remainder never divides by zero; an empty array passes as
// zero rows.
bool wholeRows(const CStringArray& cells, int columnCount) {
  return columnCount > 0 && cells.GetSize() % columnCount == 0;
}

void swapRows(CStringArray& cells, int columnCount, int a, int b) {
  for (int c = 0; c < columnCount; ++c)
    std::swap(cells[a * columnCount + c], cells[b * columnCount + c]);
}

void appendRow(const CStringArray& from, int row, int columnCount, CStringArray& to) {
  for (int c = 0; c < columnCount; ++c) to.Add(from[row * columnCount + c]);
}

}  // namespace

int M_CollectLandRows(CStringArray& heads, CStringArray& cells, CUIntArray& sumKinds) {
  heads.RemoveAll();
  cells.RemoveAll();
  sumKinds.RemoveAll();
  AcDbObjectIdArray ids;
  if (!M_SelectLandsOrAll(ids)) return 0;
  for (int i = 0; i < ids.length(); ++i) {
    Opened<AcdbPxaLand> land(ids[i], AcDb::kForRead);
    if (!land) continue;
    CStringArray names, values, units;
    CUIntArray kinds, types;
    land->M_GetValuTxts(2, names, values, units, kinds, types);
    // A parcel with lists of unequal length is left out whole, because a short row would shift
    // every later cell into the wrong column.
    if (names.GetSize() != values.GetSize() || names.GetSize() != units.GetSize() ||
        kinds.IsEmpty())
      continue;
    if (i == 0) {
      heads.Add(L"序号");
      sumKinds.Add(0);
      for (int k = 0; k < names.GetSize(); ++k) {
        heads.Add(units[k].IsEmpty() ? names[k] : names[k] + L"(" + units[k] + L")");
        sumKinds.Add(kinds[k]);
      }
    }
    CString number;
    number.Format(L"%d", i);
    cells.Add(number);
    cells.Append(values);
  }
  M_SortRowsByLandNo(cells, heads.GetSize());
  return 1;
}

void M_SortRowsByLandNo(CStringArray& cells, int columnCount) {
  if (!wholeRows(cells, columnCount) || columnCount <= kLandNoColumn) return;
  const int rows = cells.GetSize() / columnCount;
  // The numbers in lower case once, so that each comparison is a plain one.
  std::vector<std::wstring> numbers(rows);
  // Comparison goes character by character, so "A-10" comes before "A-2".
  for (int r = 0; r < rows; ++r) {
    numbers[r] = cells[r * columnCount + kLandNoColumn].GetString();
    for (wchar_t& c : numbers[r]) c = wchar_t(std::towlower(c));
  }
  for (int i = 0; i < rows; ++i) {
    int smallest = i;
    for (int j = i + 1; j < rows; ++j)
      if (numbers[j] < numbers[smallest]) smallest = j;
    if (smallest != i) {
      swapRows(cells, columnCount, i, smallest);
      std::swap(numbers[i], numbers[smallest]);
    }
  }
}

int M_CollectFieldTable(const std::vector<int>& categories, CStringArray& heads,
                        CStringArray& cells, CUIntArray& sumKinds, CString* why) {
  CStringArray all;
  if (!M_CollectLandRows(heads, all, sumKinds)) return 0;
  const int n = heads.GetSize();
  cells.RemoveAll();
  if (categories.empty()) {
    cells.Copy(all);
  } else {
    CStringArray codes;
    M_GetCodesByStatType(categories, codes, why);
    // The width test also keeps the division from a zero n when no heads were collected.
    const int rows = n > kMainCodeColumn ? all.GetSize() / n : 0;
    // With the codes in the outer loop, rows group by code and keep their sorted order within each
    // one.
    for (int k = 0; k < codes.GetSize(); ++k)
      for (int row = 0; row < rows; ++row)
        if (all[row * n + kMainCodeColumn].CompareNoCase(codes[k]) == 0)
          appendRow(all, row, n, cells);
  }
  return !cells.IsEmpty() && wholeRows(cells, n) ? 1 : 0;
}

void M_AddTotalRow(const CUIntArray& sumKinds, CStringArray& cells, int columnCount) {
  if (!wholeRows(cells, columnCount) || sumKinds.GetSize() != columnCount) return;
  // Counted before the totals go into the same array. The loop then adds exactly columnCount
  // cells, empty ones included, so the rows stay whole.
  const int rows = cells.GetSize() / columnCount;
  for (int c = 0; c < columnCount; ++c) {
    CString total;
    if (c == 0) {
      total = L"总计";
    } else if (sumKinds[c] != 0) {
      double sum = 0;
      // wcstod reads the leading number and gives 0 when there is none: "12abc" adds 12, an empty
      // cell nothing.
      for (int r = 0; r < rows; ++r)
        sum += std::wcstod(cells[r * columnCount + c].GetString(), nullptr);
      total.Format(sumKinds[c] == 2 ? L"%.2f" : L"%.0f", sum);
    }
    cells.Add(total);
  }
}

int M_MakeFieldSetTable(const CStringArray& pairs, const CUIntArray& sumKinds,
                        const CStringArray& cells, CStringArray& outHeads, CStringArray& outCells) {
  const int n = sumKinds.GetSize();
  outHeads.RemoveAll();
  outCells.RemoveAll();
  if (!wholeRows(cells, n)) return 0;
  std::vector<int> sources;
  CUIntArray outKinds;
  for (int p = 0; p + 1 < pairs.GetSize(); p += 2) {
    const int source = std::wcstol(pairs[p + 1].GetString(), nullptr, 10);
    // In a 69-column row the last usable number is 68. Text without digits reads as 0 and so
    // becomes the row number.
    if (source >= n) continue;
    outHeads.Add(pairs[p]);
    sources.push_back(source);
    // A negative source has no entry in sumKinds, so its kind is 0 and its total stays empty.
    outKinds.Add(source < 0 ? 0 : sumKinds[source]);
  }
  if (sources.empty()) return 0;
  const int rows = cells.GetSize() / n;
  for (int v = 0; v < rows; ++v)
    for (int source : sources) {
      CString text;
      if (source == 0)
        text.Format(L"%d", v + 1);
      else if (source > 0)
        text = cells[v * n + source];
      outCells.Add(text);
    }
  // The first output column takes the label instead of a sum, whichever source it has.
  M_AddTotalRow(outKinds, outCells, outHeads.GetSize());
  return 1;
}

}  // namespace rgix
