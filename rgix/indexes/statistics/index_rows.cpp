/*
 * Reads control-index blocks from the drawing and lays their attribute values out as table rows.
 * The user's selection yields object ids; each is opened for reading, checked to be a plain block
 * reference and matched against the wanted tags. M_CollectIndexRows joins these steps, then sorts
 * the rows and flattens them into one cell list that callers cut up again by the column count.
 * Blocks that don't read are skipped without stopping the rest.
 */
#include "rgix/indexes/statistics/index_rows.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/rx/resbuf.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/index_attributes.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"

namespace rgix {
namespace {

// Only plain block references count: neither derived classes nor multiple inserts.
bool isPlainReference(const AcDbEntity* entity) {
  // isA() gives the object's actual class, so comparing its name excludes derived classes, which
  // an isKindOf test would let through.
  return entity && CString(entity->isA()->name()).CompareNoCase(L"AcDbBlockReference") == 0;
}

}  // namespace

int M_SelectIndexBlocks(AcDbObjectIdArray& ids) {
  const CString layer = M_GetLayerText(L"KZ-KZB", 0);
  // Filters by entity type INSERT and by layer (group code 8). Multiple inserts also carry the
  // type INSERT, so they can be selected here and are rejected later by isPlainReference.
  resbuf* filter = acutBuildList(RTDXF0, L"INSERT", 8, layer.GetString(), 0);
  const int status = pickEntities(kPickIndexBlocks, false, filter, ids);
  if (status == RTNORM) return 1;
  // A cancel stays silent; any other status but RTNORM is reported as a missing selection.
  if (status != RTCAN)
    M_ReportFailure(L"", L"没有选择控制指标块: 控制指标块是图层" + layer +
                             L"上的图块参照; 地块炸开(EXPLODE)后其指标块即成为控制指标块");
  return 0;
}

int M_ReadBlockTags(AcDbObjectId id, CStringArray& tags) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!isPlainReference(entity.get())) return 0;
  const auto* reference = static_cast<const AcDbBlockReference*>(entity.get());
  int read = 0;
  // The caller owns the iterator that attributeIterator returns, so the unique_ptr releases it.
  std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  for (; !it->done(); it->step()) {
    Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
    if (!attribute) continue;
    tags.Add(M_GetEntAttStr(attribute.get()));
    read = 1;
  }
  return read;
}

int M_ReadBlockTagValues(AcDbObjectId id, const CStringArray& tags, CStringArray& values) {
  std::vector<CString> slots(kBlockTagSlots), texts;
  for (int i = 0; i < kBlockTagSlots && i < tags.GetSize(); ++i) slots[std::size_t(i)] = tags[i];
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!isPlainReference(entity.get())) return 0;
  IndexAttributes attributes(slots);
  // Values are appended only after the read has succeeded, so a failing block leaves the caller's
  // list as it was.
  if (!attributes.read(*static_cast<const AcDbBlockReference*>(entity.get()), texts)) return 0;
  for (int i = 0; i < kBlockTagSlots; ++i)
    if (!slots[std::size_t(i)].IsEmpty()) values.Add(texts[std::size_t(i)]);
  return 1;
}

int M_CollectIndexRows(const CStringArray& tags, CStringArray& cells, int& columns) {
  AcDbObjectIdArray ids;
  if (!M_SelectIndexBlocks(ids)) return 0;
  int width = 0;
  std::vector<std::vector<CString>> rows;
  for (int i = 0; i < ids.length(); ++i) {
    CStringArray values;
    if (!M_ReadBlockTagValues(ids[i], tags, values)) continue;
    // The first block that reads sets the width; later rows of another width are dropped, because
    // the flat list can only be cut into rows of equal length.
    if (rows.empty()) width = values.GetSize();
    if (values.GetSize() != width) continue;
    rows.emplace_back(values.begin(), values.end());
  }
  // Compares character codes, not numbers, so A-10 comes before A-2. Blocks with the same first
  // value keep their selection order. Each row needs a first cell, so callers must pass at least
  // one non-empty tag.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return std::wcscmp(a[0].GetString(), b[0].GetString()) < 0;
  });
  cells.RemoveAll();
  for (const std::vector<CString>& row : rows)
    for (CString cell : row) {
      // Line breaks inside an attribute become a space, in a copy, so that each value stays on one
      // line of its cell.
      cell.Replace(L"\r\n", L" ");
      cells.Add(cell);
    }
  columns = width;
  return 1;
}

}  // namespace rgix
