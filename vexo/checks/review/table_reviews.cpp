/*
 * Rebuilds the facility, road and index tables as rows of text. For a facility table,
 * CollectIndexRecords reads the wanted tags of the index blocks through ReadTaggedValues, sorts
 * the records and flattens them into one array, which FillFacilityList cuts up again by the record
 * size and filters by land use. The road and index tables take the shorter way from the selected
 * entities straight to rows.
 */
#include "vexo/checks/review/table_reviews.h"

#include <algorithm>
#include <map>
#include <span>

#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/ed/ssfilter.h"
#include "host/rx/nocase.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/road_rows.h"
#include "plandb/helpers/xdata.h"
#include "vexo/checks/audit/audit_reading.h"
#include "vexo/checks/review/index_blocks.h"

namespace vexo {
namespace {

// Square metres in a hectare; a land area of 20000 is listed as 2.00.
constexpr double kFacilityHectare = 10000;

struct FacilityTable {
  int mode;
  std::vector<const wchar_t*> codes;
};
// Codes are compared whole, so a sub-class must be listed itself: mode 5 takes U11 and U41 but not
// U1 or U111. Mode 3 has no entry because it is the road table.
const std::vector<FacilityTable> kFacilityTables = {
    {2, {L"T1", L"T23", L"T3", L"T4", L"T41", L"T42", L"T5"}},
    {4, {L"S3", L"S31", L"S32"}},
    {5, {L"U11", L"U41"}},
    {6, {L"U12", L"U13", L"U14", L"U3"}},
    {7, {L"U2", L"U21", L"U22", L"U29"}},
    {8, {L"U4", L"U42"}},
    {9, {L"U9"}},
    {10, {L"R12", L"R22", L"R32", L"R42"}},
    {11, {L"C5", L"C51", L"C52", L"C53"}},
    {12, {L"C4", L"C41", L"C42"}},
    {13, {L"G1", L"G11", L"G12"}},
    {14, {L"C7"}},
    {15, {L"S2", L"S21", L"S22"}},
};
// The facility record's fields, in their order.
constexpr const wchar_t* kFacilityFields[] = {L"地块编码", L"用地性质", L"用地面积", L"项目名称",
                                              L"项目类型", L"项目规模", L"备注"};
// These are positions within a record, so they must follow kFacilityFields; the last one is the
// record size of 7.
enum FacilityField { kCode, kUse, kArea, kName, kType, kSize, kNote, kFacilityFieldCount };

// The fields of the index table's columns, in their order.
constexpr IndexField kIndexColumns[] = {
    kParcelCode, kLandUse,     kLandUseName, kTotalArea, kLandArea,  kFloorAreaRatio, kDensity,
    kGreenRatio, kHeightLimit, kHomes,       kPersons,   kCarSpaces, kFacilities};

CString hectares(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

}  // namespace

int ReadTaggedValues(AcDbObjectId entity, const CStringArray& tags, CStringArray& values) {
  Opened<AcDbBlockReference> block(entity, AcDb::kForRead);
  if (!block || !rxEqualNoCase(block->isA()->name(), L"AcDbBlockReference")) return 0;
  CString slots[plandb::kAttributeSlots], found[plandb::kAttributeSlots];
  const int count = std::min<int>(tags.GetSize(), plandb::kAttributeSlots);
  for (int i = 0; i < count; ++i) slots[i] = tags[i];
  const int matched = M_GetAttribValu(block.get(), slots, found);
  // A tag that was not found still adds its empty value. That keeps the positions in a record
  // fixed, which the cutting by record size depends on.
  for (int i = 0; i < count; ++i)
    if (!slots[i].IsEmpty()) values.Add(found[i]);
  return matched;
}

int CollectIndexRecords(const CStringArray& tags, CStringArray& values, int& recordSize) {
  values.RemoveAll();
  recordSize = 0;
  const AcDbObjectIdArray blocks = IndexBlockIds();
  if (blocks.isEmpty()) return 0;
  // Counts the non-empty tags, the same ones for which ReadTaggedValues adds a value, so this is
  // the step from one record to the next.
  for (int i = 0; i < tags.GetSize(); ++i) recordSize += tags[i].IsEmpty() ? 0 : 1;
  std::vector<std::vector<CString>> records;
  for (AcDbObjectId id : blocks) {
    CStringArray read;
    // A block without a matching tag gives no record. If that is so for all blocks, the function
    // still returns 1 with no values.
    if (!ReadTaggedValues(id, tags, read)) continue;
    std::vector<CString> record;
    for (int i = 0; i < read.GetSize(); ++i) record.push_back(read[i]);
    records.push_back(record);
  }
  // Case counts in this comparison, and records with equal first values stay in selection order.
  std::stable_sort(records.begin(), records.end(),
                   [](const std::vector<CString>& a, const std::vector<CString>& b) {
                     return !a.empty() && !b.empty() && a[0].Compare(b[0]) < 0;
                   });
  for (std::vector<CString>& record : records)
    for (CString& value : record) {
      value.Replace(L"\r\n", L" ");
      values.Add(value);
    }
  return 1;
}

std::vector<ReviewRow> FillFacilityList(int mode) {
  std::vector<ReviewRow> rows;
  CStringArray tags, values;
  for (const wchar_t* field : kFacilityFields) tags.Add(field);
  int size = 0;
  if (!CollectIndexRecords(tags, values, size) || size != kFacilityFieldCount) return rows;
  // An unknown mode finds no table; no record is listed then, and only the total row of 0.00 comes
  // back.
  const auto table = std::find_if(kFacilityTables.begin(), kFacilityTables.end(),
                                  [mode](const FacilityTable& t) { return t.mode == mode; });
  double total = 0;
  // Advances one whole record at a time; the condition keeps field() from reading past the end.
  for (int start = 0; start + size <= values.GetSize(); start += size) {
    auto field = [&](int i) { return values[start + i]; };
    bool listed = false;
    if (table != kFacilityTables.end())
      for (const wchar_t* code : table->codes)
        listed = listed || field(kUse).CompareNoCase(code) == 0;
    if (!listed) continue;
    const double area = AuditLeadingNumber(field(kArea)) / kFacilityHectare;
    // Adds the unrounded areas, so the total can differ from the sum of the shown ones: two
    // parcels of 40 square metres show 0.00 each and 0.01 together.
    total += area;
    CString number;
    number.Format(L"%d", static_cast<int>(rows.size()) + 1);
    rows.push_back({number, field(kCode), field(kUse), hectares(area), field(kName), field(kType),
                    field(kSize), field(kNote)});
  }
  rows.push_back({L"总计", L"", L"", hectares(total), L"", L"", L"", L""});
  return rows;
}

std::vector<ReviewRow> FillRoadList() {
  // A layer name in a selection filter is a pattern, so its wildcard characters are escaped to
  // match as plain text. The closing 0 ends the argument list of acutBuildList.
  const ResbufChain filter(acutBuildList(
      -4, L"<AND", RTDXF0, L"LWPOLYLINE", 8,
      pxaEscapeWildcards(AuditLayerOf(L"DL-FZX").GetString()).c_str(), -4, L"AND>", 0));
  std::vector<CStringArray> lines;
  for (AcDbObjectId id : AuditSelectAll(filter.get())) {
    CStringArray cells;
    // Polylines on the layer that do not read as a road row are left out.
    if (M_ReadRoadRow(id, cells)) lines.push_back(cells);
  }
  M_SortRoadRows(lines);
  std::vector<ReviewRow> rows;
  for (const CStringArray& cells : lines) rows.emplace_back(cells.begin(), cells.end());
  return rows;
}

std::vector<ReviewRow> FillIndexTable() {
  std::vector<ReviewRow> rows;
  CString values[plandb::kAttributeSlots];
  for (AcDbObjectId id : IndexBlockIds()) {
    if (!ReadIndexBlock(id, values)) continue;
    ReviewRow row;
    // The order of kIndexColumns decides the cell order and has to agree with the 13 headings of
    // kIndex.
    for (IndexField field : kIndexColumns) row.push_back(values[field]);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace vexo
