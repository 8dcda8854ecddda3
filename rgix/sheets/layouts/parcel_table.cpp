// The parcel table of a CLayout: every parcel's value texts, sorted by parcel number, and the
// index-block refresh that reads it.
#include <utility>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/ed/ssfilter.h"
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/sheet_blocks.h"

namespace rgix {
namespace {

constexpr int kTableDecimals = 6;

// The real as the parcel gives it: fixed point without trailing zeros (1.800000 shows 1.8).
CString withoutTrailingZeros(CString text) {
  // Without a point the zeros are part of the number, so 100 must not become 1.
  if (text.Find(L'.') < 0) return text;
  text.TrimRight(L'0');
  // 2.000000 is down to "2." here, so the bare point goes too.
  text.TrimRight(L'.');
  return text;
}

}  // namespace

// Rebuilds the table row by row: column c of parcel r is landVals[r * columns + c], with columns
// the size of landTags, and landPts[r] is its point. A failed selection returns before the
// clearing, so an earlier table survives it.
void CLayout::LoadLands() {
  AcDbObjectIdArray ids;
  if (!M_SelectAllLands(ids, 0)) return;
  landPts.removeAll();
  landVals.RemoveAll();
  landTags.RemoveAll();
  tagKinds.RemoveAll();
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (!land) continue;
    CStringArray tags, values, units;
    CUIntArray totals, kinds;
    land->M_GetValuTxts(kTableDecimals, tags, values, units, totals, kinds);
    AcGePoint3d point;
    land->rgixpt(point);
    landPts.append(point);
    // The first parcel that opens gives the field names for the whole table; later parcels add
    // only values, which must come in the same number and order.
    if (landTags.IsEmpty()) {
      landTags.Copy(tags);
      tagKinds.Copy(kinds);
    }
    landVals.Append(values);
  }
  SortLands();
}

// Selection sort on column 0, ignoring case. With numbers B, C, A the first pass swaps rows 0 and
// 2 to A, C, B and the second swaps rows 1 and 2 to A, B, C. A value count that does not fit the
// rows and columns leaves the order untouched.
void CLayout::SortLands() {
  const int columns = landTags.GetSize();
  if (columns == 0 || landVals.GetSize() != columns * landPts.length()) return;
  const int rows = landPts.length();
  for (int i = 0; i < rows; ++i) {
    int least = -1;
    CString smallest = landVals[i * columns];
    for (int j = i + 1; j < rows; ++j)
      if (landVals[j * columns].CompareNoCase(smallest) < 0) {
        least = j;
        smallest = landVals[j * columns];
      }
    if (least < 0) continue;
    for (int c = 0; c < columns; ++c)
      std::swap(landVals[i * columns + c], landVals[least * columns + c]);
    // The point moves with its values, or landPts[i] would belong to another parcel.
    std::swap(landPts[i], landPts[least]);
  }
}

int CLayout::GetLandValue(int row, const CString& field, CString& value) const {
  const int columns = landTags.GetSize();
  if (columns == 0 || tagKinds.GetSize() != columns ||
      landVals.GetSize() != columns * landPts.length())
    return 0;
  if (row < 0 || row >= landPts.length()) return 0;
  for (int c = 0; c < columns; ++c) {
    if (landTags[c].CompareNoCase(field) != 0) continue;
    const CString& text = landVals[row * columns + c];
    value = tagKinds[c] == 2 ? withoutTrailingZeros(text) : text;
    return 1;
  }
  return 0;
}

// Counts the digits after the last point, at most 6: 1.250 has length 5 and its point at 1, giving
// 3.
int CLayout::GetPrecision(const CString& text) {
  const int dot = text.ReverseFind(L'.');
  if (dot < 0) return 0;
  const int after = text.GetLength() - dot - 1;
  return after < 6 ? after : 6;
}

int CLayout::PickIndexBlock(AcDbObjectIdArray& ids) {
  AcDbObjectIdArray picked;
  if (pickEntities(kPickSheetNumber, true, acutBuildList(RTDXF0, L"INSERT", 2, kIndexBlockName, 0),
                   picked) != RTNORM)
    return 0;
  ids.append(picked);
  return 1;
}

int CLayout::GetIndexBlocks(AcDbObjectIdArray& ids, CStringArray& numbers) {
  if (landTags.IsEmpty()) return 0;
  const CString frameLayer = M_GetLayerText(L"TX-TUZ", 0);
  // Selection filters read characters such as * and ? in a layer name as wildcards, so the name is
  // escaped to match only itself.
  const std::wstring layer = pxaEscapeWildcards(frameLayer.GetString());
  AcDbObjectIdArray blocks;
  if (pickEntities(nullptr, false,
                   acutBuildList(RTDXF0, L"INSERT", 2, kIndexBlockName, 8, layer.c_str(), 0),
                   blocks) != RTNORM)
    return 0;
  for (AcDbObjectId id : blocks) {
    Opened<AcDbBlockReference> block(id, AcDb::kForRead);
    if (!block) continue;
    for (AcDbObjectId attributeId : attributesOf(*block.get())) {
      Opened<AcDbAttribute> attribute(attributeId, AcDb::kForRead);
      // Number and id are added together, which keeps the two arrays parallel for
      // UpdateIndexBlocks.
      if (attribute && isNumberTag(attribute->tagConst(), landTags[0])) {
        numbers.Add(attribute->textStringConst());
        ids.append(id);
      }
    }
  }
  return ids.isEmpty() ? 0 : 1;
}

void CLayout::UpdateIndexBlocks() {
  LoadLands();
  AcDbObjectIdArray blocks;
  CStringArray numbers;
  GetIndexBlocks(blocks, numbers);
  if (landTags.IsEmpty() || blocks.isEmpty() || blocks.length() != numbers.GetSize()) return;
  const int columns = landTags.GetSize();
  std::vector<std::pair<AcDbObjectId, int>> pairs;
  for (int b = 0; b < blocks.length(); ++b)
    for (int row = 0; row < landPts.length(); ++row)
      if (landVals[row * columns].CompareNoCase(numbers[b]) == 0) {
        pairs.emplace_back(blocks[b], row);
        // Only the first row with the block's number is used, so a duplicate parcel number does
        // not fill the block twice.
        break;
      }
  int filled = 0;
  for (const auto& [id, row] : pairs) {
    Opened<AcDbBlockReference> block(id, AcDb::kForWrite);
    if (block && FillIndexBlock(row, block.get())) ++filled;
  }
  // The bracket counts matched blocks, so a block whose number has no parcel is in neither figure.
  acutPrintf(L"\n共计更新了%d(%d)个图则指标块!", filled, static_cast<int>(pairs.size()));
}

}  // namespace rgix
