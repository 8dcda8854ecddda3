/*
 * Reads the attributes of control-index blocks and condenses them into area sums per land-use code
 * or into a typed table. The summing functions go through M_ReadBlockAreas, pass over blocks it
 * cannot read and add to what the caller's containers hold. M_MakeIndexTable takes another path:
 * columnPlan fixes the columns from the first block, then every block is read under those tags,
 * its values are typed by column and the rows are sorted by their text.
 */
#include "rgix/indexes/statistics/land_statistics.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

#include "plandb/helpers/excel.h"
#include "rgix/common/attribute_captions.h"
#include "rgix/common/index_attributes.h"
#include "rgix/indexes/reports/balance.h"
#include "rgix/indexes/statistics/index_rows.h"

namespace rgix {
namespace {

// The captions whose columns hold numbers.
constexpr const wchar_t* kNumberCaptions[] = {
    L"容积率",       L"建筑密度",   L"绿地率",   L"建筑限高", L"总面积",   L"用地面积",
    L"道路面积",     L"绿地面积",   L"建筑面积", L"总户数",   L"总人数",   L"东面退后",
    L"南面退后",     L"西面退后",   L"北面退后", L"自行车位", L"机动车位", L"自行车位参数",
    L"机动车位参数", L"总户数参数", L"人口密度"};

// The whole tag must equal a caption, ignoring case; a tag that merely contains one stays a text
// column.
bool isNumberCaption(const CString& tag) {
  return std::any_of(std::begin(kNumberCaptions), std::end(kNumberCaptions),
                     [&](const wchar_t* caption) { return tag.CompareNoCase(caption) == 0; });
}

// The leading number of a text, 0 when it has none.
double leadingNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// Case counts here, so "R" sorts before "a", unlike the lookups of codes, which ignore case.
bool byCharacterCodes(const CString& a, const CString& b) {
  return std::wcscmp(a.GetString(), b.GetString()) < 0;
}

// The first block's tags, at most 50, with those that name a caption moved to their caption's
// place under the caption's name.
CStringArray columnPlan(AcDbObjectId first) {
  CStringArray read, tags;
  M_ReadBlockTags(first, read);
  for (int i = 0; i < read.GetSize() && tags.GetSize() < kIndexTableColumns; ++i)
    if (!read[i].IsEmpty()) tags.Add(read[i]);
  const std::vector<CString>& captions = attributeCaptions();
  const int n = tags.GetSize();
  // Slot d is meant for caption d. The search starts at d so that captions already placed stay
  // put, and the tag found changes places with the one in the slot: if C names the first caption,
  // {A, B, C} becomes {caption, B, A}.
  for (int d = 0; d < n && d < int(captions.size()); ++d) {
    const CString& caption = captions[std::size_t(d)];
    int k = d;
    while (k < n && tags[k].CompareNoCase(caption) != 0) ++k;
    // Only when no tag equals the caption does the looser tagNamesCaption get a try, so an exact
    // tag wins even if it stands later.
    if (k == n) k = d;
    while (k < n && !tagNamesCaption(tags[k], caption)) ++k;
    // A caption without a tag leaves its slot to the tag already there.
    if (k == n) continue;
    tags[k] = tags[d];
    tags[d] = caption;
  }
  return tags;
}

// A value as its column holds it: numbers for number columns ("0" for none), " " for no text.
CellValue cellOf(const CString& value, bool number) {
  if (number) return plandb::numberCell(value);
  return CellValue::ofText(value.IsEmpty() ? L" " : value.str());
}

// The row as a list of values reads: texts quoted, joined by commas.
std::wstring rowText(const TableRow& row) {
  std::wstring text;
  for (const CellValue& value : row) {
    if (!text.empty()) text += L',';
    text += value.kind == CellKind::Text ? L"'" + value.text + L"'" : value.displayText();
  }
  return text;
}

}  // namespace

int M_ReadBlockAreas(AcDbObjectId block, BlockAreas& areas) {
  // These positions index the values and must follow the order of the tag list below.
  enum { kNumber, kCode, kLand, kRoad, kGreen, kBuilding, kRatio };
  CStringArray tags, values;
  for (const wchar_t* tag :
       {L"地块编码", L"用地性质", L"用地面积", L"道路面积", L"绿地面积", L"建筑面积", L"容积率"})
    tags.Add(tag);
  if (!M_ReadBlockTagValues(block, tags, values)) return 0;
  areas = {values[kNumber],
           values[kCode],
           leadingNumber(values[kLand]),
           leadingNumber(values[kRoad]),
           leadingNumber(values[kGreen]),
           std::nullopt};
  // A floor area that is present but not numeric counts as 0 and does not fall back to the ratio.
  // Without one, a ratio of 2.5 on 1000 square metres gives 2500.
  if (!values[kBuilding].IsEmpty())
    areas.building = leadingNumber(values[kBuilding]);
  else if (!values[kRatio].IsEmpty() && !values[kLand].IsEmpty())
    areas.building = leadingNumber(values[kRatio]) * areas.land;
  return 1;
}

int M_SumIndexBlocksByLevel(int level, std::vector<CString>& codes, std::vector<double>& areas) {
  AcDbObjectIdArray blocks;
  if (!M_SelectIndexBlocks(blocks)) return 0;
  // Taken before the insertion, so they point at the two new entries. The same positions are used
  // in areas, so both lists must come in equally long.
  const std::size_t road = codes.size(), green = road + 1;
  codes.insert(codes.end(), {level == 0 ? L"S" : L"S1", level == 0 ? L"G" : L"G2"});
  areas.insert(areas.end(), {0.0, 0.0});
  int added = 0;
  for (int i = 0; i < blocks.length(); ++i) {
    BlockAreas block;
    if (!M_ReadBlockAreas(blocks[i], block)) continue;
    // R21 becomes R at level 0, R2 at level 1 and stays R21 otherwise.
    const CString code = level == 0   ? block.code.Left(1)
                         : level == 1 ? block.code.Left(2)
                                      : block.code;
    areas[road] += block.road;
    areas[green] += block.green;
    // The whole list is searched, including the road and green entries and whatever the caller
    // passed in, so a block coded S adds its land to an S entry already listed.
    auto same = std::find_if(codes.begin(), codes.end(), [&](const CString& listed) {
      return listed.CompareNoCase(code) == 0;
    });
    if (same != codes.end()) {
      areas[std::size_t(same - codes.begin())] += block.land;
    } else {
      codes.push_back(code);
      areas.push_back(block.land);
      added = 1;
    }
  }
  return added;
}

int M_SumBlocksByCodeTable(const AcDbObjectIdArray& blocks, CodeTableSums& sums) {
  int read = 0;
  for (int i = 0; i < blocks.length(); ++i) {
    BlockAreas block;
    if (!M_ReadBlockAreas(blocks[i], block)) continue;
    read = 1;
    // Land, road and green are separate amounts here: the land figure is added in full, with
    // nothing taken off for the other two.
    sums.add(block.code, block.land);
    sums.addRoad(block.road);
    sums.addGreen(block.green);
  }
  return read;
}

int M_SumBuildingByCodeTable(const AcDbObjectIdArray& blocks, CodeTableSums& sums, CString& why) {
  int read = 0;
  CStringArray without;
  for (int i = 0; i < blocks.length(); ++i) {
    BlockAreas block;
    if (!M_ReadBlockAreas(blocks[i], block)) continue;
    read = 1;
    // Fractions are dropped per block before summing: two blocks of 10.6 add 20, not 21. A block
    // without a floor area does not stop the loop, so that the message can list all such parcels.
    if (block.building)
      sums.add(block.code, std::trunc(*block.building));
    else
      without.Add(block.number.IsEmpty() ? CString(L"(no number)") : block.number);
  }
  // With no block read this answers 0 and leaves why as it was. When parcels are missing, sums
  // already holds the floor areas of the other blocks, so a caller must not use it after a 0.
  if (without.IsEmpty()) return read;
  why.Format(L"the floor area of %d parcel(s) is not to be had: the control-index blocks of ",
             without.GetSize());
  for (int i = 0; i < without.GetSize(); ++i) why += (i ? CString(L", ") : CString()) + without[i];
  why += L" carry neither 建筑面积 nor 容积率 with 用地面积";
  return 0;
}

int M_SumAreasByCode(const AcDbObjectIdArray& blocks, CodeAreas& sums) {
  std::vector<std::pair<CString, double>> codes;
  int read = 0;
  for (int i = 0; i < blocks.length(); ++i) {
    BlockAreas block;
    if (!M_ReadBlockAreas(blocks[i], block)) continue;
    read = 1;
    // The total takes all three areas while the code gets the land alone: 800 of land, 100 of road
    // and 50 of green add 950 here and 800 to the code.
    sums.total += block.land + block.road + block.green;
    sums.road += block.road;
    sums.green += block.green;
    auto same = std::find_if(codes.begin(), codes.end(), [&](const auto& entry) {
      return entry.first.CompareNoCase(block.code) == 0;
    });
    if (same != codes.end())
      same->second += block.land;
    else
      codes.emplace_back(block.code, block.land);
  }
  // Sorted as pairs so that each area stays with its code, then split into the two parallel lists.
  std::stable_sort(codes.begin(), codes.end(),
                   [](const auto& a, const auto& b) { return byCharacterCodes(a.first, b.first); });
  for (const auto& [code, area] : codes) {
    sums.codes.push_back(code);
    sums.areas.push_back(area);
  }
  return read;
}

int M_MakeIndexTable(const AcDbObjectIdArray& blocks, CStringArray& columns,
                     std::vector<TableRow>& rows) {
  if (blocks.isEmpty()) return 0;
  // The first block decides the columns for all; tags that occur only in later blocks do not
  // appear.
  const CStringArray tags = columnPlan(blocks[0]);
  if (tags.IsEmpty()) return 0;
  std::vector<std::pair<std::wstring, TableRow>> made;
  for (int i = 0; i < blocks.length(); ++i) {
    CStringArray values;
    if (!M_ReadBlockTagValues(blocks[i], tags, values)) continue;
    TableRow row;
    for (int c = 0; c < tags.GetSize(); ++c)
      row.push_back(cellOf(values[c], isNumberCaption(tags[c])));
    // std::move is only a cast here, so rowText has read the row before emplace_back moves it, in
    // whatever order the arguments are evaluated.
    made.emplace_back(rowText(row), std::move(row));
  }
  // The order is that of text, not of numbers: a row starting with 'A-10' comes before one
  // starting with 'A-9'.
  std::stable_sort(made.begin(), made.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The columns are replaced while the rows are appended, and the answer is 1 even if no block
  // gave a row.
  columns.Copy(tags);
  for (auto& entry : made) rows.push_back(std::move(entry.second));
  return 1;
}

}  // namespace rgix
