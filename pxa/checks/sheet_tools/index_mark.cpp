/*
 * Fills a block reference with attributes made from the definitions in its block, and shortens an
 * index number to the length of the sheet number. Each attribute takes its properties and its
 * placed geometry from the definition first, then its own text, and is handed to the reference
 * last.
 */
#include "pxa/checks/sheet_tools/index_mark.h"

#include <memory>

#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"

namespace pxa {

void addIndexAttributes(AcDbObjectId block, AcDbBlockReference& reference, const CString& sheet,
                        const CString& index, double scale) {
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (!record) return;
  AcGeMatrix3d place = AcGeMatrix3d::scaling(scale);
  // The right-hand matrix acts first: scaling about the origin, then the move. At scale 4 and
  // position (30, 40) a point (1, 2) of the block lands on (34, 48).
  place = AcGeMatrix3d::translation(reference.position().asVector()) * place;
  CString text;
  for (AcDbObjectId id : record->entityIds()) {
    Opened<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
    if (!definition || definition->isConstant()) continue;
    const CString tag = definition->tagConst();
    if (tag == L"图号") text = sheet;
    if (tag == L"编号") text = index;
    auto attribute = std::make_unique<AcDbAttribute>();
    attribute->setPropertiesFrom(definition.get());
    attribute->setAttributeFromBlock(definition.get(), place);
    attribute->setTextString(text.GetString());
    // Once appended, the attribute belongs to the reference and is only closed; if the append
    // fails, the unique_ptr still owns it and deletes it.
    if (reference.appendAttribute(attribute.get()) == Acad::eOk) attribute.release()->close();
  }
}

CString indexNumberForSheet(const CString& index, const CString& sheet) {
  return index.Left(sheet.GetLength());
}

}  // namespace pxa
