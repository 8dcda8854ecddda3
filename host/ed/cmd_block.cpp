// Block commands run by name: BLOCK (define from selected objects) and INSERT (a block, or a
// drawing file, with scale and rotation).
#include <cmath>
#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/blockimport.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/hostcmds.h"
#include "host/rx/print.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/gi/utf8.h"

namespace {

// Runs two commands as chains of prompts, and registers them from a table during static
// initialisation. Defining a block settles the name and its record first, then the base point and
// objects, and only then moves copies of the objects into the record. Inserting resolves a name to
// a block, collects a placement, builds the reference in memory with its attributes and appends it
// to the current space last, so a cancelled prompt leaves no half-made reference in the drawing.
// Both work on the working database, and the last inserted name is kept between runs as the next
// default.
AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// The status of getAt is dropped: callers read a null id as "no such block".
AcDbObjectId blockNamed(const std::wstring& name) {
  AcDbObjectId id;
  Opened<AcDbBlockTable> blocks(working()->blockTableId(), AcDb::kForRead);
  if (blocks) blocks->getAt(name.c_str(), id);
  return id;
}

std::wstring lastInserted;  // offered as the default block name

bool askName(const wchar_t* prompt, std::wstring& name) {
  wchar_t text[512];
  // The 1 lets the answer contain spaces, so only Enter ends it.
  if (acedGetString(1, prompt, text) != RTNORM) return false;
  name = text;
  // Typed quotes are stripped: "my part" with its quotes is 9 characters and keeps the 7 inside.
  // The size test leaves a lone quote mark alone, for which size - 2 would wrap round.
  if (name.size() >= 2 && name.front() == L'"' && name.back() == L'"') name = name.substr(1, name.size() - 2);
  return true;
}

// True when the entity is a reference to the block (directly).
bool refersTo(AcDbObjectId entity, AcDbObjectId block) {
  Opened<AcDbBlockReference> ref(entity, AcDb::kForRead);
  return ref && ref->blockTableRecord() == block;
}

// The record to define: a new one, or an existing one emptied when the user agrees.
AcDbObjectId recordToDefine(const std::wstring& name, bool& redefined) {
  AcDbObjectId id = blockNamed(name);
  redefined = !id.isNull();
  if (redefined) {
    wchar_t prompt[600], kw[8];
    std::swprintf(prompt, 600, L"\nBlock \"%ls\" already exists. Redefine it? [Yes/No] <N>: ", name.c_str());
    acedInitGet(0, L"Yes No");
    // Enter does not return RTNORM, so it counts as No, the default shown.
    if (acedGetKword(prompt, kw) != RTNORM || kw[0] != L'Y') return {};
    return id;
  }
  Opened<AcDbBlockTable> blocks(working()->blockTableId(), AcDb::kForWrite);
  auto* record = new AcDbBlockTableRecord;
  // The name is tested before add, so a refused one never reaches the table. Until add succeeds
  // the record belongs to this function, hence the delete on failure. Reading name[0] relies on
  // the caller having turned away empty names.
  if (!blocks || record->setName(name.c_str()) != Acad::eOk || name[0] == L'*' ||
      blocks->add(id, record) != Acad::eOk) {
    delete record;
    acutPrintf(L"\nInvalid block name \"%ls\".", name.c_str());
    pxaFailCommand();
    return {};
  }
  // The table owns the record now; it is closed so that blockCommand can open it again by id.
  record->close();
  return id;
}

void blockCommand() {
  if (!working()) return;
  std::wstring name;
  if (!askName(L"\nEnter block name: ", name) || name.empty()) return;
  ads_point base;
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  bool redefined = false;
  AcDbObjectId block = recordToDefine(name, redefined);
  if (block.isNull()) return;
  if (acedGetPoint(nullptr, L"\nSpecify insertion base point: ", base) != RTNORM ||
      pxaSelectObjects(ss.name()) != RTNORM) {
    if (!redefined) {  // nothing was defined: the new record goes again
      Opened<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
      if (record) record->erase();
    }
    return;
  }
  ids = pxaSelectionSetIds(ss.name());
  // A block just created has no references yet, so this test can only stop a redefinition, and
  // does so before the old contents are touched.
  for (const AcDbObjectId& id : ids) {
    if (refersTo(id, block)) {
      acutPrintf(L"\nBlock references itself.");
      return;
    }
  }
  // The old contents go only now, after the last prompt, so that cancelling earlier keeps the old
  // definition whole.
  if (redefined) pxaClearBlock(block);
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
  if (!record) { pxaFailCommand(); return; }
  // The copies keep their drawing coordinates and the origin makes up for it: with base (10,5), a
  // line starting at (12,5) appears 2 to the right of the insertion point at scale 1 without
  // rotation.
  record->setOrigin(pxaToPoint(base));
  // The objects go into the block in their places; the drawing keeps them no longer.
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* copy = nullptr;
    {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      // An object that cannot be copied is skipped before the erase, so it stays in the drawing.
      if (!entity || entity->getTransformedCopy(AcGeMatrix3d::kIdentity, copy) != Acad::eOk || !copy) continue;
      entity->erase();
    }
    pxaAppendToBlock(record.get(), copy);
  }
  if (redefined) acutPrintf(L"\nBlock %ls redefined", name.c_str());
}

// The block to insert: one of the drawing, else a drawing file of that name (".dwg" added when
// it has no extension), defined as a block named after the file.
AcDbObjectId blockToInsert(const std::wstring& answer) {
  AcDbObjectId id = blockNamed(answer);
  if (!id.isNull()) return id;
  std::filesystem::path path(acgiToUtf8(answer));
  // "door" becomes "door.dwg", but "rev1.2" already counts as having the extension ".2" and is
  // looked up as typed.
  if (!path.has_extension()) path += ".dwg";
  std::error_code error;
  // The error_code form returns false for a bad path instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) {
    acutPrintf(L"\nCannot find block or file \"%ls\".", answer.c_str());
    return {};
  }
  std::wstring name = acgiFromUtf8(path.stem().string());
  Acad::ErrorStatus es = pxaInsertDrawingAsBlock(working(), acgiFromUtf8(path.string()), name, id);
  if (es != Acad::eOk) acutPrintf(L"\nCannot insert \"%ls\": %hs.", answer.c_str(), Acad::errorStatusName(es));
  return id;
}

// A factor with a default; false when cancelled.
bool askFactor(const wchar_t* prompt, double& factor) {
  // Zero is refused but negative factors pass, which mirror the block. Enter is a success that
  // leaves the factor alone, so the caller must set the default beforehand.
  acedInitGet(RSG_NOZERO, nullptr);
  int rc = acedGetReal(prompt, &factor);
  return rc == RTNORM || rc == RTNONE;
}

// The flags record that an option was used, since a scale of 1 or a rotation of 0 can also be a
// deliberate answer that should not be asked for again.
struct Placement {
  AcGePoint3d at;
  double sx = 1, sy = 1, rotation = 0;
  bool scaleGiven = false, rotationGiven = false;
};

// The insertion point, with the scale and rotation options given before it.
bool askPlacement(Placement& p) {
  for (;;) {
    ads_point pt;
    acedInitGet(0, L"Scale X Y Rotate");
    int rc = acedGetPoint(nullptr, L"\nSpecify insertion point or [Scale/X/Y/Rotate]: ", pt);
    if (rc == RTNORM) { p.at = pxaToPoint(pt); return true; }
    if (rc != RTKWORD) return false;
    wchar_t kw[16];
    acedGetInput(kw);
    std::wstring option = kw;
    if (option == L"Rotate") {
      if (acedGetAngle(nullptr, L"\nSpecify rotation angle <0>: ", &p.rotation) == RTCAN) return false;
      p.rotationGiven = true;
      continue;
    }
    double factor = 1;
    if (!askFactor(option == L"Scale" ? L"\nSpecify scale factor for XYZ axes <1>: "
                   : option == L"X" ? L"\nSpecify X scale factor <1>: " : L"\nSpecify Y scale factor <1>: ",
                   factor))
      return false;
    // Scale sets both factors, X and Y one each, and later options override earlier ones: Scale 2
    // followed by Y 3 gives sx 2 and sy 3.
    if (option != L"Y") p.sx = factor;
    if (option != L"X") p.sy = factor;
    p.scaleGiven = true;
  }
}

// The attributes of a new reference from the block's definitions: values asked in order (with
// ATTREQ at 1), preset and constant ones as defined. false when cancelled.
bool addAttributes(AcDbBlockReference* ref, AcDbObjectId block) {
  std::vector<AcDbObjectId> ids;
  {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    if (!record || !record->hasAttributeDefinitions()) return true;
    // The ids are copied out so that the record is not held open while the user answers prompts.
    ids = record->entityIds();
  }
  resbuf attreq{};
  // Values are also asked for when the variable cannot be read.
  const bool ask = acedGetVar(L"ATTREQ", &attreq) != RTNORM || attreq.resval.rint != 0;
  bool announced = false;
  for (AcDbObjectId id : ids) {
    if (id.isErased()) continue;
    Opened<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
    // Opening as a definition filters out the block's ordinary geometry; constant definitions get
    // no attribute on the reference.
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
    // The transform places the attribute where the reference is, so the caller must have set scale
    // and rotation already.
    attribute->setAttributeFromBlock(definition.get(), ref->blockTransform());
    attribute->setTextString(value.c_str());
    if (ref->appendAttribute(attribute) != Acad::eOk) delete attribute;
  }
  return true;
}

void insertCommand() {
  if (!working()) return;
  wchar_t prompt[600];
  std::swprintf(prompt, 600, lastInserted.empty() ? L"\nEnter block name: " : L"\nEnter block name <%ls>: ",
                lastInserted.c_str());
  std::wstring name;
  if (!askName(prompt, name)) return;
  if (name.empty()) name = lastInserted;
  if (name.empty()) return;
  AcDbObjectId block = blockToInsert(name);
  if (block.isNull()) { pxaFailCommand(); return; }
  Placement p;
  if (!askPlacement(p)) return;
  if (!p.scaleGiven) {
    if (!askFactor(L"\nEnter X scale factor <1>: ", p.sx)) return;
    // The X factor is the default for Y: 2 and then Enter gives 2 and 2.
    p.sy = p.sx;
    if (!askFactor(L"\nEnter Y scale factor <use X scale factor>: ", p.sy)) return;
  }
  ads_point at{p.at.x, p.at.y, p.at.z};
  if (!p.rotationGiven && acedGetAngle(at, L"\nSpecify rotation angle <0>: ", &p.rotation) == RTCAN) return;
  auto* ref = new AcDbBlockReference(p.at, block);
  // Z is never asked for and follows X: factors 2 and 3 give (2, 3, 2).
  ref->setScaleFactors(AcGeScale3d(p.sx, p.sy, p.sx));
  ref->setRotation(p.rotation);
  // The reference is not in the database yet, so it is deleted, not erased.
  if (!addAttributes(ref, block)) { delete ref; return; }
  if (!pxaAppendToCurrentSpace(ref).isNull()) {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    const wchar_t* blockName = nullptr;
    // The name comes from the record, not the answer, which may have been a file path.
    if (record && record->getName(blockName) == Acad::eOk && blockName) lastInserted = blockName;
  }
}

constexpr PxaHostCommand kCommands[] = {
    {L"BLOCK", &blockCommand, ACRX_CMD_MODAL},
    {L"INSERT", &insertCommand, ACRX_CMD_MODAL},
};
const bool added = pxaAddHostCommands(kCommands);

}  // namespace
