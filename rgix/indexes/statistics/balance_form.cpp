/*
 * Draws the land-use balance table by filling in a block whose attribute definitions act as named
 * slots. The sums are first turned into two parallel lists, slot names and formatted values. The
 * block is then inserted and dragged into place, and its pieces are copied out with each matching
 * slot showing its value. The copies are changed, never the block's own pieces, so the form can be
 * used again.
 */
#include "rgix/indexes/statistics/balance_form.h"

#include <memory>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "rgix/common/data_folder.h"
#include "rgix/indexes/reports/template_pieces.h"

namespace rgix {
namespace {

// The index of the name, ignoring case; -1 when it is none of them.
int fieldOf(const CStringArray& names, const CString& tag) {
  for (int i = 0; i < names.GetSize(); ++i)
    if (names[i].CompareNoCase(tag) == 0) return i;
  return -1;
}

// False when the piece is an attribute definition to leave out; a kept one shows its value.
bool keepPiece(AcDbEntity* piece, const CStringArray& names, const CStringArray& values) {
  auto* definition = AcDbAttributeDefinition::cast(piece);
  if (!definition) return true;
  // The array returned by tag() belongs to the caller; the pointer frees it on every way out.
  std::unique_ptr<wchar_t[]> tag(definition->tag());
  const int field = definition->isInvisible() ? -1 : fieldOf(names, tag.get());
  // The second test guards against a value list shorter than the names.
  if (field < 0 || field >= values.GetSize()) return false;
  definition->setTag(values[field]);
  return true;
}

}  // namespace

void M_BalanceFields(const CodeTableSums& sums, CStringArray& names, CStringArray& values) {
  names.RemoveAll();
  values.RemoveAll();
  auto add = [&](const CString& code, double hectares, double share) {
    CString text;
    text.Format(L"%.2f", hectares);
    names.Add(L"G_M" + code);
    values.Add(text);
    text.Format(L"%.2f", share);
    names.Add(L"G_R" + code);
    values.Add(text);
  };
  // Areas are divided by 10000 to give hectares: 12500 becomes "1.25".
  for (int i = 0; i < sums.codes.GetSize(); ++i)
    add(sums.codes[i], sums.areas[i] / 10000, sums.share(i));
  const CStringArray absent = sums.absentCodes();
  for (int i = 0; i < absent.GetSize(); ++i) add(absent[i], 0, 0);
}

int M_ExplodeWithValues(const AcDbBlockReference& reference, const CStringArray& names,
                        const CStringArray& values, ads_name selection) {
  // The block's pieces copied through the reference's transform: the host's explode leaves the
  // attribute definitions out, and they are what shows the values here.
  Opened<AcDbBlockTableRecord> block(reference.blockTableRecord(), AcDb::kForRead);
  if (!block) return 0;
  const AcGeMatrix3d transform = reference.blockTransform();
  std::vector<std::unique_ptr<AcDbEntity>> pieces;
  for (AcDbObjectId id : block->entityIds()) {
    if (id.isErased()) continue;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbEntity* copy = nullptr;
    // Nothing has been added to the drawing yet, so one piece that cannot be copied ends the work
    // without leaving half a table; the copies made so far are freed with the vector.
    if (!entity || entity->getTransformedCopy(transform, copy) != Acad::eOk) return 0;
    pieces.emplace_back(copy);
  }
  std::erase_if(pieces, [&](const std::unique_ptr<AcDbEntity>& piece) {
    return !keepPiece(piece.get(), names, values);
  });
  return M_AppendPieces(pieces, selection);
}

int M_DrawBalanceBlock(const CodeTableSums& sums, double height, CString& why) {
  CStringArray names, values;
  M_BalanceFields(sums, names, values);
  AcDbObjectId block;
  // The reason is filled in only here, so a 0 with an empty reason means that the drag did not
  // place the form, and outalll then stays quiet about it.
  if (!M_InsertDataBlock(L"指标用地平衡表.dwg", L"指标用地平衡表", block, &why)) return 0;
  return M_DragTemplatePieces(block, height,
                              [&](const AcDbBlockReference& reference, ads_name selection) {
                                return M_ExplodeWithValues(reference, names, values, selection);
                              });
}

}  // namespace rgix
