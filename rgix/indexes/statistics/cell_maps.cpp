/*
 * Turns lists of land-use codes with their areas and shares into cell positions and texts for two
 * fixed report tables. Each table is described by an array in which a code's position gives its
 * row and an entry gives its area column. Both public functions run the same search and differ
 * only in the array, so a change of layout is a change of data.
 */
#include "rgix/indexes/statistics/cell_maps.h"

#include <span>

namespace rgix {
namespace {

// A code of the map and its area column; the code in position i is on row i + 2.
struct MappedCode {
  const wchar_t* code;
  int areaColumn;
};

// Order matters: inserting or moving an entry shifts the rows of the codes after it. E1 is in
// position 3, so its area goes to row 5, column 4 and its share to column 5.
constexpr MappedCode kSummaryMap[] = {{L"ZZ", 3}, {L"ZC", 3}, {L"E", 3},  {L"E1", 4},
                                      {L"E2", 4}, {L"E3", 4}, {L"E4", 4}, {L"E5", 4},
                                      {L"E6", 4}, {L"E7", 4}, {L"E8", 4}};

// Column 4 for a code of one letter, 5 of two characters, 6 of three; ZC (the total) 4.
constexpr MappedCode kBalanceMap[] = {
    {L"R", 4},   {L"R1", 5},  {L"R12", 6}, {L"R2", 5},  {L"R22", 6}, {L"R3", 5},  {L"R32", 6},
    {L"R4", 5},  {L"C", 4},   {L"C1", 5},  {L"C2", 5},  {L"C3", 5},  {L"C4", 5},  {L"C5", 5},
    {L"C6", 5},  {L"C7", 5},  {L"C9", 5},  {L"M", 4},   {L"M1", 5},  {L"M2", 5},  {L"M3", 5},
    {L"W", 4},   {L"W1", 5},  {L"W2", 5},  {L"W3", 5},  {L"T", 4},   {L"T1", 5},  {L"T2", 5},
    {L"T21", 6}, {L"T22", 6}, {L"T23", 6}, {L"T4", 5},  {L"T5", 5},  {L"S", 4},   {L"S1", 5},
    {L"S2", 5},  {L"S3", 5},  {L"U", 4},   {L"U1", 5},  {L"U11", 6}, {L"U12", 6}, {L"U13", 6},
    {L"U14", 6}, {L"U2", 5},  {L"U21", 6}, {L"U22", 6}, {L"U29", 6}, {L"U3", 5},  {L"U4", 5},
    {L"U41", 6}, {L"U42", 6}, {L"U5", 5},  {L"U6", 5},  {L"U9", 5},  {L"G", 4},   {L"G1", 5},
    {L"G11", 6}, {L"G12", 6}, {L"G2", 5},  {L"D", 4},   {L"ZC", 4}};

// The outputs are appended to, not cleared, and stay parallel: two rows, two columns and two texts
// for each match. Areas and shares must be at least as long as codes.
int mapCells(std::span<const MappedCode> map, const CStringArray& codes, const CStringArray& areas,
             const CStringArray& shares, std::vector<int>& rows, std::vector<int>& columns,
             CStringArray& texts) {
  int matched = 0;
  for (int i = 0; i < codes.GetSize(); ++i)
    for (std::size_t p = 0; p < map.size(); ++p) {
      if (codes[i].CompareNoCase(map[p].code) != 0) continue;
      // Two rows lie above the first code, counting from 0: R12 in position 2 of the balance map
      // lands on row 4.
      const int row = int(p) + 2;
      rows.insert(rows.end(), {row, row});
      columns.insert(columns.end(), {map[p].areaColumn, map[p].areaColumn + 1});
      texts.Add(areas[i]);
      texts.Add(shares[i]);
      matched = 1;
      // A code takes its first match only. A code given twice is not merged; it appends the same
      // two cells again.
      break;
    }
  return matched;
}

}  // namespace

int MapLandSummaryCells(const CStringArray& codes, const CStringArray& areas,
                        const CStringArray& shares, std::vector<int>& rows,
                        std::vector<int>& columns, CStringArray& texts) {
  return mapCells(kSummaryMap, codes, areas, shares, rows, columns, texts);
}

int MapLandBalanceCells(const CStringArray& codes, const CStringArray& areas,
                        const CStringArray& shares, std::vector<int>& rows,
                        std::vector<int>& columns, CStringArray& texts) {
  return mapCells(kBalanceMap, codes, areas, shares, rows, columns, texts);
}

}  // namespace rgix
