/*
 * Turns a block reference whose definition holds marked plain texts into a reference of another
 * block with attributes. M_ConvertOldIndexBlock opens the reference, lets M_ReadOldIndexFields
 * collect the definition's texts, has M_OldFieldsToValues arrange them as parallel tag and value
 * lists, and passes these to M_AddBlockAttribs. The field array is indexed by the mark itself, so
 * value i comes from field i + 1.
 */
#include "rgix/lines/index_block_tools/old_index_blocks.h"

#include <cwchar>
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/indexes/index_editor/index_block_kinds.h"

namespace rgix {
namespace {

// The whole number of the text's "PXA" xdata; 0 without one.
int fieldMark(const AcDbEntity& text) {
  ResbufChain data(text.xData(L"PXA"));
  for (const resbuf* rb = data.get(); rb; rb = rb->rbnext) {
    if (rb->restype == 1070) return rb->resval.rint;
    if (rb->restype == 1071) return int(rb->resval.rlong);
  }
  return 0;
}

}  // namespace

int M_ReadOldIndexFields(AcDbObjectId oldBlock, CString (&fields)[12]) {
  Opened<AcDbBlockTableRecord> record(oldBlock, AcDb::kForRead);
  if (!record) return 0;
  int found = 0;
  for (AcDbObjectId id : record->entityIds()) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (!text) continue;
    const int k = fieldMark(*text.get());
    // The array ends at entry 11, so other marks must not get through; a text without a mark gives
    // 0 and is skipped too. Of two texts with one mark the later wins.
    if (k < 1 || k > 11) continue;
    fields[k] = M_GetEntTextStr(text.get());
    found = 1;
  }
  return found;
}

void M_OldFieldsToValues(const CString (&fields)[12], CStringArray& tags, CStringArray& values) {
  static const wchar_t* const kTags[12] = {L"地块编码", L"用地性质", L"容积率",   L"建筑密度",
                                           L"绿地率",   L"建筑限高", L"建筑面积", L"绿地面积",
                                           L"用地面积", L"道路面积", L"出入口",   L"总面积"};
  tags.RemoveAll();
  values.RemoveAll();
  for (int i = 0; i < 50; ++i) {
    tags.Add(i < 12 ? kTags[i] : L"");
    values.Add(i < 11 ? fields[i + 1] : CString());
  }
  // wcstod gives 0 for an empty text, so an absent area adds nothing: 1200.4 + 8000.2 + 0 = 9200.6
  // is written as 9201.
  double total = 0;
  for (int k : {8, 9, 10}) total += std::wcstod(fields[k].GetString(), nullptr);
  values[11].Format(L"%.0f", total);
}

int M_ConvertOldIndexBlock(const CString& layer, AcDbObjectId block, AcDbObjectId oldReference) {
  AcGePoint3d position;
  double scale = 1;
  CString fields[12];
  {
    Opened<AcDbBlockReference> old(oldReference, AcDb::kForRead);
    if (!old) return 0;
    position = old->position();
    scale = old->scaleFactors().sx;
    if (!M_ReadOldIndexFields(old->blockTableRecord(), fields)) return 0;
  }
  CStringArray tags, values;
  M_OldFieldsToValues(fields, tags, values);
  auto reference = std::make_unique<AcDbBlockReference>(position, block);
  reference->setDatabaseDefaults();
  reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
  reference->setLayer(layer.GetString());
  // Until the append succeeds the unique_ptr owns the reference and frees it on failure; after
  // release it has to be closed by hand.
  if (!M_Append(reference.get())) return 0;
  AcDbBlockReference* made = reference.release();
  M_AddBlockAttribs(made, block, tags, values, scale);
  made->close();
  return 1;
}

}  // namespace rgix
