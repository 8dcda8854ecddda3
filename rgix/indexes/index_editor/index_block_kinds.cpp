/*
 * Ties a parcel's theme to an index block definition and fills or renumbers the attributes of such
 * blocks. indexBlockKind is the one place where a theme is resolved; defining a block and storing
 * its id on the parcel both go through it, so they agree on the kind. Attribute values are found
 * by matching tags with captions through tagNamesCaption, which the renumbering uses as well.
 */
#include "rgix/indexes/index_editor/index_block_kinds.h"

#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "plandb/entities/land/index_block.h"
#include "plandb/entities/land/land.h"
#include "rgix/common/attribute_captions.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/index_attributes.h"
#include "rgix/common/land_numbers.h"

namespace rgix {
namespace {

// The control-index entry must stay last, because indexBlockKind returns the last entry for a
// theme it does not find.
constexpr IndexBlockKind kKinds[] = {
    {11, L"用水指标", L"Water*.dwg", L"选择用水指标块类型"},
    {14, L"用电指标", L"Power*.dwg", L"选择用电指标块类型"},
    {15, L"电信指标", L"Telec*.dwg", L"选择电信指标块类型"},
    {16, L"用气指标", L"GasFire*.dwg", L"选择用气指标块类型"},
    {-1, L"控制指标", L"rgix*.dwg", L"选择控制指标块类型"},
};

constexpr int kTagCount = 50;

constexpr const wchar_t* kCodeCaption = L"地块编码";

}  // namespace

const IndexBlockKind& indexBlockKind(int theme) {
  for (const IndexBlockKind& kind : kKinds)
    if (kind.theme == theme) return kind;
  return kKinds[std::size(kKinds) - 1];
}

void setIndexBlockOf(AcdbPxaLand& land, int theme, AcDbObjectId block) {
  // Switching on the resolved kind sends a theme such as 12, which has no entry, to the default
  // case. A new kind needs both a table entry and a case here.
  switch (indexBlockKind(theme).theme) {
    case 11: land.setWaterBlkId(block); return;
    case 14: land.setPowerBlkId(block); return;
    case 15: land.setTelecBlkId(block); return;
    case 16: land.setGasBlockId(block); return;
    default: land.setRgixBlockId(block); return;
  }
}

int M_GetLandAttTags(CStringArray& tags) {
  tags.RemoveAll();
  const std::vector<CString>& captions = attributeCaptions();
  for (int i = 0; i < kTagCount; ++i) tags.Add(i < int(captions.size()) ? captions[i] : CString());
  return 1;
}

int M_AddBlockAttribs(AcDbBlockReference* reference, AcDbObjectId block, const CStringArray& tags,
                      const CStringArray& values, double scale) {
  if (!reference) return 0;
  auto valueOf = [&](const CString& tag, const CString& defaultText) {
    for (int i = 0; i < kTagCount && i < tags.GetSize(); ++i)
      if (tagNamesCaption(tag, tags[i])) return i < values.GetSize() ? values[i] : defaultText;
    return defaultText;
  };
  return plandb::land::addIndexAttributes(valueOf, reference, block, scale);
}

int defineIndexBlockKind(const CString& path, int theme, AcDbObjectId& block) {
  // The new id is held in a local until the definition is known to be good, so the caller's id
  // survives a failure.
  AcDbObjectId made;
  if (!M_InsertDrawingAsBlock(path, indexBlockKind(theme).blockName, made) || made.isNull())
    return 0;
  block = made;
  return 1;
}

int renumberIndexBlocks(const AcDbObjectIdArray& blocks, const CString& first) {
  // The first code is tried before a block is opened, so a bad start changes nothing.
  if (M_NextLandNo(first, 0).IsEmpty()) return 0;
  for (int i = 0; i < blocks.length(); ++i) {
    // The number follows the position in the list. A block that cannot be opened still uses up its
    // code, and the next block's code does not shift.
    const CString code = M_NextLandNo(first, i);
    Opened<AcDbBlockReference> reference(blocks[i], AcDb::kForWrite);
    if (!reference) continue;
    // The iterator is owned here and may be null, which the loop condition checks.
    std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
    for (; it && !it->done(); it->step()) {
      Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForWrite);
      if (attribute && tagNamesCaption(attribute->tagConst(), kCodeCaption))
        attribute->setTextString(code.GetString());
    }
  }
  return 1;
}

}  // namespace rgix
