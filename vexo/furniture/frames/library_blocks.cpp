/*
 * Brings a block definition into the working drawing and builds references from it with their own
 * attributes. An id from FindOrLoadLibraryBlock goes to InsertLibraryReference, which has
 * AddBlockAttributes fill the reference before it is appended. The ads_name that comes back is the
 * key with which AccessBlockAttribute later finds the texts. New objects stay in a unique_ptr
 * until their new owner accepts them; only then are they released and closed, so a failed step
 * deletes them.
 */
#include "vexo/furniture/frames/library_blocks.h"

#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ge/matrix3d.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/registry_folders.h"

namespace vexo {
namespace {

bool findBlock(AcDbDatabase* db, const CString& name, AcDbObjectId& id) {
  Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
  return blocks && blocks->getAt(name.GetString(), id) == Acad::eOk;
}

// The attribute a definition gives a reference with that transform.
std::unique_ptr<AcDbAttribute> attributeOf(const AcDbAttributeDefinition& definition,
                                           const AcGeMatrix3d& transform) {
  auto attribute = std::make_unique<AcDbAttribute>();
  // The general entity properties, such as layer and colour, come from the definition first; the
  // next call adds tag, text and geometry under the transform.
  attribute->setPropertiesFrom(&definition);
  if (attribute->setAttributeFromBlock(&definition, transform) != Acad::eOk) return nullptr;
  return attribute;
}

}  // namespace

int FindOrLoadLibraryBlock(const CString& name, AcDbObjectId& id) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return 0;
  // A definition already in the drawing wins, so the data folder is needed only for the first use
  // of a name.
  if (findBlock(db, name, id)) return 1;
  CString folder;
  if (!M_GetPxaDataDir(folder)) return 0;
  // Built without default contents and without a document, as a database that readDwgFile is to
  // fill must be.
  auto library = std::make_unique<AcDbDatabase>(false, true);
  if (library->readDwgFile((folder + name + L".dwg").GetString()) != Acad::eOk) return 0;
  AcDbObjectId made;
  // The last argument preserves the source database, which the unique_ptr still owns and deletes.
  // The caller's id is set only after this succeeds.
  if (db->insert(made, name.GetString(), library.get(), true) != Acad::eOk) return 0;
  id = made;
  return 1;
}

// The transform works from right to left: scale, turn, then move. At scale 500, a quarter turn and
// position (1000, 2000), a definition at (2, 1) becomes (1000, 500), then (-500, 1000), and lands
// at (500, 3000).
void AddBlockAttributes(AcDbObjectId block, AcDbBlockReference* reference, double scale) {
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (!record || !reference) return;
  // The reference's rotation and insertion point with the one scale on every axis, about the
  // block's own origin.
  const AcGeMatrix3d transform =
      AcGeMatrix3d::translation(reference->position().asVector()) *
      AcGeMatrix3d::rotation(reference->rotation(), AcGeVector3d::kZAxis) *
      AcGeMatrix3d::scaling(scale);
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (record->newIterator(raw) != Acad::eOk || !raw) return;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) != Acad::eOk) continue;
    Opened<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
    if (!definition || definition->isConstant()) continue;
    std::unique_ptr<AcDbAttribute> attribute = attributeOf(*definition.get(), transform);
    if (!attribute) continue;
    attribute->setWidthFactor(definition->widthFactor());
    if (reference->appendAttribute(attribute.get()) != Acad::eOk) continue;
    attribute.release()->close();
  }
}

int InsertLibraryReference(AcDbObjectId block, const AcGePoint3d& at, double scale,
                           double rotation, const CString& layer, ads_name name) {
  auto reference = std::make_unique<AcDbBlockReference>(at, block);
  reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
  reference->setRotation(rotation);
  // The defaults include the current layer, so they must be set before the requested layer or they
  // would replace it.
  reference->setDatabaseDefaults();
  reference->setLayer(layer);
  // Position and rotation must be set by now, because the attributes are placed from them.
  AddBlockAttributes(block, reference.get(), scale);
  if (!M_Append(reference.get(), name)) return 0;
  reference.release()->close();
  return 1;
}

int AccessBlockAttribute(const ads_name reference, const CString& tag, CString& value, int set) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, reference) != Acad::eOk) return 0;
  Opened<AcDbBlockReference> block(id, AcDb::kForWrite);
  if (!block) return 0;
  std::unique_ptr<AcDbObjectIterator> it(block->attributeIterator());
  int found = 0;
  for (; it && !it->done(); it->step()) {
    Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForWrite);
    if (!attribute || tag.CompareNoCase(attribute->tagConst()) != 0) continue;
    if (set)
      attribute->setTextString(value.GetString());
    else
      value = attribute->textStringConst();
    found = 1;
  }
  return found;
}

}  // namespace vexo
