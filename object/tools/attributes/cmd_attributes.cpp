// att2txt, explodatt, cvtblack and unblack.
#include <memory>

#include "host/db/attribute.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/tools/attributes/attributes_commands.h"
#include "object/tools/attributes/black_white.h"
#include "object/tools/attributes/explode_attributes.h"
#include "object/tools/attributes/text_copies.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/working_database.h"

namespace object {
namespace {

// The filter list is taken over at once, so it is released on each way out. The ":$" mode makes
// acedSSGet use the two prompts, the first for adding and the empty one for removing; anything but
// RTNORM counts as no selection.
bool selectWith(const wchar_t* prompt, resbuf* filter, SelectionSetGuard& set) {
  ResbufChain owned(filter);
  const wchar_t* prompts[2] = {prompt, L""};
  return acedSSGet(L":$", prompts, nullptr, owned.get(), set.name()) == RTNORM;
}

// The replacement appended to the current space in place of the source, which is erased then.
void replaceWith(AcDbObjectId source, std::unique_ptr<AcDbEntity> replacement) {
  AcDbObjectId id;
  // A refused append leaves the source standing, and the unique_ptr deletes the replacement.
  if (!M_Append(replacement.get(), id)) return;
  replacement.release()->close();
  if (Opened<AcDbEntity> old{source, AcDb::kForWrite}) old->erase();
}

// Choice 0: attributes and attribute definitions to texts; any other: texts to definitions.
void convertText(AcDbObjectId id, int choice) {
  Opened<AcDbText> text(id, AcDb::kForRead);
  if (!text) return;
  // Attributes and definitions derive from AcDbText, so the open above admits all three kinds;
  // these casts make choice 0 pass over a plain text.
  const bool attribute =
      AcDbAttributeDefinition::cast(text.get()) || AcDbAttribute::cast(text.get());
  std::unique_ptr<AcDbEntity> made;
  if (choice == 0 && attribute)
    made = textCopyOf(*text.get());
  else if (choice != 0)
    made = attributeDefinitionOf(*text.get());
  // replaceWith opens the same object for write, which fails while it is still open for read.
  text.close();
  if (made) replaceWith(id, std::move(made));
}

}  // namespace

void att2txt() {
  int choice = 0;
  if (!M_GetInt(kTextOrAttdef, 0, choice, 0)) return;
  SelectionSetGuard set;
  if (!selectWith(kSelectTextsOrAttdefs,
                  acutBuildList(-4, L"<OR", RTDXF0, L"text", RTDXF0, L"attdef", -4, L"OR>", 0),
                  set))
    return;
  for (AcDbObjectId id : pxaSelectionSetIds(set.name())) convertText(id, choice);
}

void explodatt() {
  SelectionSetGuard set;
  // The selection comes before the number here, the reverse of att2txt.
  if (!selectWith(kSelectBlocksWithAttributes, acutBuildList(RTDXF0, L"insert", 0), set)) return;
  int choice = 0;
  if (!M_GetInt(kHiddenAttributes, 0, choice, 0)) return;
  for (AcDbObjectId id : pxaSelectionSetIds(set.name())) explodeOrSplit(id, choice);
}

void cvtblack() {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return;
  const wchar_t* prompt = isBlack() ? kBlackAgain : kBlackFirst;
  acedInitGet(0, L"Yes No");
  wchar_t answer[32] = {};
  // With the keywords set, acedGetKword returns the full "Yes" for a typed Y; Enter, No and a
  // cancel all end the command with nothing changed.
  if (acedGetKword(prompt, answer) != RTNORM || std::wstring(answer) != L"Yes") return;
  convertToBlack(db);
}

void unblack() {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return;
  // The flag decides, not the presence of records, which stay after a restore.
  if (!isBlack()) {
    acutPrintf(L"\n无恢复信息!");
    return;
  }
  restoreColours(db);
}

}  // namespace object
