// Block commands run by name: BLOCK (define from selected objects), INSERT (a block, or a
// drawing file, with scale and rotation) and MINSERT (the same in rows and columns).
#include <cmath>
#include <cwchar>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/commands/drawing/block_placement.h"
#include "host/commands/drawing/blockimport.h"
#include "host/commands/drawing/drawing_commands.h"
#include "host/commands/files/file_prompt.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/blockwalk.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/minsert_block.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/gi/utf8.h"
#include "host/rx/print.h"

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

AcDbObjectId blockNamed(const std::wstring& name) { return pxaBlockNamed(working(), name); }

std::wstring lastInserted;  // offered as the default block name

bool askName(const wchar_t* prompt, std::wstring& name) {
  wchar_t text[512];
  if (acedGetString(1, prompt, text) != RTNORM) return false;
  name = text;
  if (name.size() >= 2 && name.front() == L'"' && name.back() == L'"')
    name = name.substr(1, name.size() - 2);
  return true;
}

// True when the entity is a reference to the block, directly or through the blocks it holds.
bool refersTo(AcDbObjectId entity, AcDbObjectId block) {
  AcDbObjectId inner;
  {
    Opened<AcDbBlockReference> ref(entity, AcDb::kForRead);
    if (!ref) return false;
    inner = ref->blockTableRecord();
  }
  if (inner == block) return true;
  AcDbBlockWalkStep step(inner);  // a damaged drawing may hold a block inside itself
  if (!step.entered()) return false;
  std::vector<AcDbObjectId> ids;
  {
    Opened<AcDbBlockTableRecord> record(inner, AcDb::kForRead);
    if (record) ids = record->entityIds();
  }
  for (AcDbObjectId id : ids)
    if (!id.isErased() && refersTo(id, block)) return true;
  return false;
}

// A name a new block may take.
bool isValidBlockName(const std::wstring& name) {
  AcDbBlockTableRecord probe;
  return name[0] != L'*' && probe.setName(name.c_str()) == Acad::eOk;
}

// The existing block of that name when the user agrees to redefine it (null when it is new);
// false when there is one and the user keeps it.
bool blockToRedefine(const std::wstring& name, AcDbObjectId& id) {
  id = blockNamed(name);
  if (id.isNull()) return true;
  wchar_t prompt[600], kw[8];
  std::swprintf(prompt, 600, L"\nBlock \"%ls\" already exists. Redefine it? [Yes/No] <N>: ",
                name.c_str());
  acedInitGet(0, L"Yes No");
  return acedGetKword(prompt, kw) == RTNORM && kw[0] == L'Y';
}

// A new, empty block record of that name; null (and the failure said) when it cannot be added.
AcDbObjectId newBlock(const std::wstring& name) {
  AcDbObjectId id;
  Opened<AcDbBlockTable> blocks(working()->blockTableId(), AcDb::kForWrite);
  auto* record = new AcDbBlockTableRecord;
  Acad::ErrorStatus es = blocks ? record->setName(name.c_str()) : blocks.status();
  if (es == Acad::eOk) es = blocks->add(id, record);
  if (es != Acad::eOk) {
    delete record;
    acutPrintf(L"\nCannot add block \"%ls\": %ls.", name.c_str(), Acad::errorStatusWords(es));
    pxaFailCommand();
    return {};
  }
  record->close();
  return id;
}

// The block to insert: one of the drawing, else a drawing file of that name (".dwg" added when
// it has no extension), defined as a block named after the file.
AcDbObjectId blockToInsert(const std::wstring& answer) {
  AcDbObjectId id = blockNamed(answer);
  if (!id.isNull()) return id;
  std::filesystem::path path(acgiToUtf8(answer));
  if (!path.has_extension()) path += ".dwg";
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    acutPrintf(L"\nCannot find block or file \"%ls\".", answer.c_str());
    return {};
  }
  std::wstring name = acgiFromUtf8(path.stem().string()), why;
  const std::wstring file = acgiFromUtf8(path.string());
  if (pxaInsertDrawingAsBlock(working(), file, name, id, why) != Acad::eOk) {
    pxaTellFileFailure(L"Cannot insert", file, why);
    return {};
  }
  return id;
}

// The attributes of a new reference from the block's definitions: values asked in order (with
// ATTREQ at 1), preset and constant ones as defined. false when cancelled.
bool addAttributes(AcDbBlockReference* ref, AcDbObjectId block) {
  std::vector<AcDbObjectId> ids;
  {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    if (!record || !record->hasAttributeDefinitions()) return true;
    ids = record->entityIds();
  }
  resbuf attreq{};
  const bool ask = acedGetVar(L"ATTREQ", &attreq) != RTNORM || attreq.resval.rint != 0;
  bool announced = false;
  for (AcDbObjectId id : ids) {
    if (id.isErased()) continue;
    Opened<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
    if (!definition || definition->isConstant()) continue;
    std::wstring value = definition->textStringConst();
    if (ask && !definition->isPreset()) {
      if (!announced) acutPrintf(L"\nEnter attribute values");
      announced = true;
      std::wstring label = definition->promptConst();
      if (label.empty()) label = definition->tagConst();
      std::wstring prompt = L"\n" + label + L" <" + value + L">: ";
      wchar_t answer[1024];
      if (acedGetString(1, prompt.c_str(), answer) != RTNORM) return false;
      if (answer[0]) value = answer;
    }
    auto* attribute = new AcDbAttribute;
    attribute->setAttributeFromBlock(definition.get(), ref->blockTransform());
    attribute->setTextString(value.c_str());
    if (ref->appendAttribute(attribute) != Acad::eOk) delete attribute;
  }
  return true;
}


// The block INSERT and MINSERT ask for, by name (the last one offered) or as a drawing file;
// null when cancelled or not found.
AcDbObjectId askBlockToInsert() {
  if (!working()) return AcDbObjectId();
  wchar_t prompt[600];
  std::swprintf(prompt, 600,
                lastInserted.empty() ? L"\nEnter block name: " : L"\nEnter block name <%ls>: ",
                lastInserted.c_str());
  std::wstring name;
  if (!askName(prompt, name)) return AcDbObjectId();
  if (name.empty()) name = lastInserted;
  if (name.empty()) return AcDbObjectId();
  AcDbObjectId block = blockToInsert(name);
  if (block.isNull()) pxaFailCommand();
  return block;
}

// Gives the new reference its attributes and adds it to the current space; the block becomes
// the next default name. A cancelled attribute question deletes the reference.
void addReference(AcDbBlockReference* ref, AcDbObjectId block) {
  if (!addAttributes(ref, block)) {
    delete ref;
    return;
  }
  if (pxaAppendToCurrentSpace(ref).isNull()) return;
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  const wchar_t* blockName = nullptr;
  if (record && record->getName(blockName) == Acad::eOk && blockName) lastInserted = blockName;
}

// The rows and columns of MINSERT with their spacings.
struct Places {
  int rows = 1, columns = 1;
  double rowSpacing = 0, columnSpacing = 0;
};

// A count from 1 to 32767 (Enter keeps 1); false when cancelled.
bool askCount(const wchar_t* prompt, int& count) {
  for (;;) {
    int answer = 1;
    const int rc = acedGetInt(prompt, &answer);
    if (rc == RTNONE) return true;
    if (rc != RTNORM) return false;
    if (answer >= 1 && answer <= 32767) {
      count = answer;
      return true;
    }
    acutPrintf(L"\nRequires an integer between 1 and 32767.");
  }
}

bool askPlaces(Places& places) {
  if (!askCount(L"\nEnter number of rows (---) <1>: ", places.rows) ||
      !askCount(L"\nEnter number of columns (|||) <1>: ", places.columns))
    return false;
  if (places.rows > 1 && acedGetDist(nullptr, L"\nEnter distance between rows: ",
                                     &places.rowSpacing) != RTNORM)
    return false;
  return places.columns == 1 || acedGetDist(nullptr, L"\nSpecify distance between columns: ",
                                            &places.columnSpacing) == RTNORM;
}

}  // namespace

namespace hostcmd {

// The block's record is made or emptied only once its objects are known and allowed, so that
// a cancelled or refused definition leaves nothing behind.
void blockCommand() {
  if (!working()) return;
  std::wstring name;
  if (!askName(L"\nEnter block name: ", name) || name.empty()) return;
  if (!isValidBlockName(name)) {
    acutPrintf(L"\nInvalid block name \"%ls\".", name.c_str());
    pxaFailCommand();
    return;
  }
  AcDbObjectId block;
  if (!blockToRedefine(name, block)) return;
  const bool redefined = !block.isNull();
  ads_point base;
  SelectionSetGuard ss;
  if (acedGetPoint(nullptr, L"\nSpecify insertion base point: ", base) != RTNORM ||
      pxaSelectObjects(ss.name()) != RTNORM)
    return;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(ss.name());
  for (const AcDbObjectId& id : ids) {
    if (redefined && refersTo(id, block)) {
      acutPrintf(L"\nBlock references itself.");
      return;
    }
  }
  if (redefined)
    pxaClearBlock(block);
  else if ((block = newBlock(name)).isNull())
    return;
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
  if (!record) {
    pxaFailCommand();
    return;
  }
  record->setOrigin(pxaToPoint(base));
  // The objects go into the block in their places; the drawing keeps each no longer once its
  // copy is in.
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* copy = nullptr;
    {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      if (!entity || entity->getTransformedCopy(AcGeMatrix3d::kIdentity, copy) != Acad::eOk ||
          !copy)
        continue;
    }
    if (pxaAppendToBlock(record.get(), copy).isNull()) return;
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) entity->erase();
  }
  if (redefined) acutPrintf(L"\nBlock %ls redefined", name.c_str());
}

void insertCommand() {
  const AcDbObjectId block = askBlockToInsert();
  if (block.isNull()) return;
  if (AcDbBlockReference* ref = pxaAskPlacedReference(block)) addReference(ref, block);
}

void minsertCommand() {
  const AcDbObjectId block = askBlockToInsert();
  if (block.isNull()) return;
  std::unique_ptr<AcDbBlockReference> placed(pxaAskPlacedReference(block));
  Places places;
  if (!placed || !askPlaces(places)) return;
  auto* ref = new AcDbMInsertBlock(placed->position(), block,
                                   static_cast<Adesk::UInt16>(places.columns),
                                   static_cast<Adesk::UInt16>(places.rows), places.columnSpacing,
                                   places.rowSpacing);
  ref->setDatabaseDefaults();
  ref->setScaleFactors(placed->scaleFactors());
  ref->setRotation(placed->rotation());
  ref->setNormal(placed->normal());
  addReference(ref, block);
}

}  // namespace hostcmd
