// The page of one sheet: the template copied into paper space, its sheet-number texts numbered,
// its index blocks filled from the sheet's parcels and its scale bar sized.
#include <cmath>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/idmapping.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/working_database.h"
#include "plandb/helpers/xdata.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/sheet_blocks.h"

namespace rgix {
namespace {

// The current layout's paper-space block; null when the drawing has none.
AcDbObjectId paperSpaceId() {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return AcDbObjectId::kNull;
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  AcDbObjectId id;
  // This is the block of whichever layout is current, so setLayoutCurrent must have run before a
  // page is copied or an entity appended.
  if (!table || table->getAt(ACDB_PAPER_SPACE, id) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

// The sheet-number text with its placeholders filled.
CString numbered(CString text, int code) {
  // Sheet 7 turns [1], [2] and [3] into 7, 07 and 007. The widths are minimums, so sheet 123 gives
  // 123 for all three.
  CString one, two, three;
  one.Format(L"%d", code);
  two.Format(L"%02d", code);
  three.Format(L"%03d", code);
  text.Replace(L"[1]", one);
  text.Replace(L"[2]", two);
  text.Replace(L"[3]", three);
  return text;
}

bool isSheetNumberText(const AcDbEntity& entity) {
  // AcDbAttribute derives from AcDbText and would pass the first test, so it is ruled out
  // separately.
  if (!AcDbText::cast(&entity) || AcDbAttribute::cast(&entity)) return false;
  CString value;
  return M_GetXdata(&entity, L"TuzeCode", value) && value == L"1";
}

}  // namespace

// The ratio handed on is the one MakeSheetVport gives its viewports: a main box 300 high over a
// model area 600 high gives 0.5. A box or area without height, or a box without width, stops the
// sheet here.
int CLayout::InsertPage(const AcGeMatrix3d& page, const AcGePoint2dArray& landPoints,
                        const AcGePoint3d& modelLow, const AcGePoint3d& modelHigh) {
  const double h = std::fabs(mainMax.y - mainMin.y);
  const double w = std::fabs(mainMax.x - mainMin.x);
  const double mh = std::fabs(modelHigh.y - modelLow.y);
  if (h <= 0 || w <= 0 || mh <= 0) return 0;
  Opened<AcDbBlockTableRecord> record(pageId, AcDb::kForRead);
  if (!record) return 0;
  return CopyPage(*record.get(), page, h / mh, landPoints);
}

int CLayout::CopyPage(const AcDbBlockTableRecord& page, const AcGeMatrix3d& transform, double scale,
                      const AcGePoint2dArray& landPoints) {
  return CopyPageInto(page, paperSpaceId(), L"CodeName", transform, scale, landPoints);
}

// Clones the template's entities into the space, transforms each copy and finds the parcels that
// belong to the sheet, then hands both to UpdatePageEnts. Answers 0 when nothing was copied.
int CLayout::CopyPageInto(const AcDbBlockTableRecord& page, AcDbObjectId space,
                          const CString& application, const AcGeMatrix3d& transform, double scale,
                          const AcGePoint2dArray& landPoints) {
  AcDbObjectIdArray sources;
  for (AcDbObjectId id : page.entityIds())
    if (!id.isErased()) sources.append(id);
  AcDbDatabase* db = plandb::workingDatabase();
  AcDbIdMapping map;
  if (sources.isEmpty() || space.isNull() || !db ||
      db->deepCloneObjects(sources, space, map) != Acad::eOk)
    return 0;

  CString code;
  code.Format(L"%d", sheetCode);
  AcDbObjectIdArray copies;
  for (AcDbObjectId source : sources) {
    AcDbIdPair pair(source, AcDbObjectId::kNull, true);
    if (!map.compute(pair) || pair.value().isNull()) continue;
    Opened<AcDbEntity> copy(pair.value(), AcDb::kForWrite);
    if (!copy) continue;
    copy->transformBy(transform);
    if (AcDbPolyline::cast(copy.get())) M_AddXdata(copy.get(), application, code);
    copies.append(pair.value());
  }

  // A row belongs to the sheet when its point in landPts lies inside the land boundary. Without a
  // boundary the list stays empty and the index blocks get no parcel.
  AcGeIntArray rows;
  if (!landPoints.isEmpty())
    for (int row = 0; row < landPts.length(); ++row)
      if (M_PtInPolygon(AcGePoint2d(landPts[row].x, landPts[row].y), landPoints) > 0)
        rows.append(row);
  // The loop above has closed each copy, so they can be opened for writing again.
  UpdatePageEnts(copies, rows, scale);
  return copies.isEmpty() ? 0 : 1;
}

// Index blocks are only collected in the first pass, because a block's parcel depends on its place
// among all of them. Scale bars and sheet-number texts need no such order and are finished at
// once.
void CLayout::UpdatePageEnts(const AcDbObjectIdArray& ids, const AcGeIntArray& rows, double scale) {
  AcDbObjectIdArray blocks;
  CStringArray keys;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity) continue;
    if (auto* reference = AcDbBlockReference::cast(entity.get())) {
      const CString name = M_GetBlockName(reference);
      CString key;
      if (name.CompareNoCase(kIndexBlockName) == 0 && GetIndexKey(reference, key)) {
        blocks.append(id);
        keys.Add(key);
      } else if (name.CompareNoCase(kScaleBarName) == 0) {
        SetScaleBar(reference, scale);
      }
    } else if (isSheetNumberText(*entity.get())) {
      auto* text = AcDbText::cast(entity.get());
      text->setTextString(numbered(text->textStringConst(), sheetCode).GetString());
    }
  }
  // Orders the blocks by their template keys, which were read before filling overwrites them. The
  // comparison is by text, so 10 comes before 2.
  for (int i = 0; i < keys.GetSize(); ++i) {
    int least = i;
    for (int j = i + 1; j < keys.GetSize(); ++j)
      if (keys[j].CompareNoCase(keys[least]) < 0) least = j;
    if (least == i) continue;
    std::swap(keys[i], keys[least]);
    std::swap(blocks[i], blocks[least]);
  }
  // Blocks and parcels are paired by position: keys A, B and C with rows 4 and 9 give A row 4, B
  // row 9 and C -1. Parcels beyond the last block are not shown.
  for (int k = 0; k < blocks.length(); ++k) {
    Opened<AcDbBlockReference> block(blocks[k], AcDb::kForWrite);
    if (block) FillIndexBlock(k < rows.length() ? rows[k] : -1, block.get());
  }
}

int CLayout::FillIndexBlock(int row, AcDbBlockReference* block) {
  if (landTags.IsEmpty() || !block) return 0;
  int set = 0;
  for (AcDbObjectId id : attributesOf(*block)) {
    Opened<AcDbAttribute> attribute(id, AcDb::kForWrite);
    if (!attribute) continue;
    const CString tag = attribute->tagConst();
    CString value;
    // When GetLandValue answers 0 the attribute is emptied, so the template's own wording does not
    // remain in the sheet.
    if (!GetLandValue(row, tag, value)) value.Empty();
    if (value.IsEmpty() && isNumberTag(tag, landTags[0])) value = L"-";
    if (attribute->setTextString(value.GetString()) == Acad::eOk) set = 1;
  }
  return set;
}

int CLayout::GetIndexKey(const AcDbBlockReference* block, CString& key) {
  if (landTags.IsEmpty() || !block) return 0;
  for (AcDbObjectId id : attributesOf(*block)) {
    Opened<AcDbAttribute> attribute(id, AcDb::kForRead);
    if (attribute && isNumberTag(attribute->tagConst(), landTags[0])) {
      key = attribute->textStringConst();
      return 1;
    }
  }
  return 0;
}

void CLayout::SetScaleBar(AcDbBlockReference* block, double scale) {
  if (!block || scale <= 0) return;
  // n is a multiple of 5 that shrinks as the scale grows. At scale 0.5, 1.2 / 0.5 + 0.5 = 2.9 is
  // cut to 2 and n is 10; at scale 1 it is 5.
  const int n = 5 * static_cast<int>(std::trunc(1.2 / scale + 0.5));
  if (n == 0) return;  // a viewport scale above 2.4: the bar stays as copied
  // Ten block units then cover n model units on the paper: scale 0.5 and n 10 give the factor 0.5,
  // so ten block units measure 5, as do 10 model units at that scale. barScale adds the
  // enlargement of a page in its own layout.
  const double f = scale * 0.1 * n * barScale;
  block->setScaleFactors(AcGeScale3d(f, f, f));
  for (AcDbObjectId id : attributesOf(*block)) {
    Opened<AcDbAttribute> attribute(id, AcDb::kForWrite);
    if (!attribute) continue;
    // For n 10 the labels read 10, 20 and 40m; other attributes keep their text.
    const CString tag = attribute->tagConst();
    CString label;
    if (tag.CompareNoCase(L"刻度1") == 0)
      label.Format(L"%d", n);
    else if (tag.CompareNoCase(L"刻度2") == 0)
      label.Format(L"%d", 2 * n);
    else if (tag.CompareNoCase(L"刻度3") == 0)
      label.Format(L"%dm", 4 * n);
    else
      continue;
    attribute->setTextString(label.GetString());
  }
}

// After success the entity belongs to the drawing and is still open, so the caller closes it;
// after 0 it still belongs to the caller.
int CLayout::AppendToPaper(AcDbEntity* entity, AcDbObjectId& id) {
  if (!entity) return 0;
  Opened<AcDbBlockTableRecord> paper(paperSpaceId(), AcDb::kForWrite);
  return paper && paper->appendAcDbEntity(id, entity) == Acad::eOk ? 1 : 0;
}

int CLayout::AppendToPaper(AcDbEntity* entity) {
  AcDbObjectId id;
  return AppendToPaper(entity, id);
}

}  // namespace rgix
