// DIMSTYLE on the command line: save the current style under a new name, restore a style as
// current, list its variables, apply it to dimensions, list the styles.
#include <cwchar>
#include <cwctype>
#include <string>

#include "host/commands/dimensions/dimensions_commands.h"
#include "host/db/database.h"
#include "host/db/dimension.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"

namespace hostcmd {
namespace {

// The row's kind decides which member of the value is read: text, id or number. Reals get four
// decimals, so 2.5 prints as 2.5000, and kinds without a case of their own are cut to an integer.
std::wstring valueText(const AcDbDimVarRow& row, const AcDbDimValue& value) {
  switch (row.kind) {
    case AcDbDimVarKind::kText: return L"\"" + value.text + L"\"";
    case AcDbDimVarKind::kTextStyle: {
      // A text style id that yields no name is shown as Standard, whereas a block without a name
      // stays blank.
      std::wstring name = acdbSymbolName(value.id);
      return name.empty() ? L"Standard" : name;
    }
    case AcDbDimVarKind::kBlock: return acdbSymbolName(value.id);
    case AcDbDimVarKind::kReal: {
      wchar_t text[64];
      std::swprintf(text, 64, L"%.4f", value.number);
      return text;
    }
    default: return std::to_wstring(static_cast<int>(value.number));
  }
}

void listVariables(AcDbObjectId styleId) {
  Opened<AcDbDimStyleTableRecord> style(styleId, AcDb::kForRead);
  if (!style) return;
  // Walks the variables by casting the index, which relies on AcDbDimVar running from 0 to
  // kAcDbDimVarCount - 1 without gaps.
  for (int at = 0; at < kAcDbDimVarCount; ++at) {
    const auto var = static_cast<AcDbDimVar>(at);
    const AcDbDimVarRow& row = acdbDimVarRow(var);
    std::wstring name = row.name;
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
    // Names are padded on the right to ten characters so the values line up: an eight-letter name
    // gets two spaces before the separator.
    acutPrintf(L"\n%-10ls %ls", name.c_str(), valueText(row, style->dimValue(var)).c_str());
  }
}

void listStyles(AcDbDatabase* db) {
  Opened<AcDbDimStyleTable> table(db->dimStyleTableId(), AcDb::kForRead);
  acutPrintf(L"\nNamed dimension styles:");
  if (table)
    for (AcDbObjectId id : table->recordIds())
      if (!id.isErased()) acutPrintf(L"\n  %ls", acdbSymbolName(id).c_str());
}

// Gives a null id when the table cannot be opened or the lookup finds nothing; callers test
// isNull() rather than a status.
AcDbObjectId styleNamed(AcDbDatabase* db, const wchar_t* name) {
  Opened<AcDbDimStyleTable> table(db->dimStyleTableId(), AcDb::kForRead);
  AcDbObjectId id;
  if (table) table->getAt(name, id);
  return id;
}

// A new style with the current style's values, made current.
void saveStyle(AcDbDatabase* db) {
  // The 1 passed to acedGetString lets the name contain spaces, so Enter, not the space bar, ends
  // the input.
  wchar_t name[256] = L"";
  if (acedGetString(1, L"\nEnter name for new dimension style or [?]: ", name) != RTNORM || !*name)
    return;
  if (std::wstring(name) == L"?") return listStyles(db);
  // Checked before the record is created, so a duplicate name leaves nothing to undo.
  if (!styleNamed(db, name).isNull()) {
    acutPrintf(L"\nThat name is already in use.");
    return;
  }
  AcDbDimValues values;
  // The values are copied out and the current style is closed at the end of this statement, before
  // the table is opened for writing. If the style cannot be opened, the new one gets
  // default-constructed values.
  if (Opened<AcDbDimStyleTableRecord> current(db->dimstyle(), AcDb::kForRead); current)
    values = current->values();
  auto* record = new AcDbDimStyleTableRecord;
  record->setValues(values);
  Opened<AcDbDimStyleTable> table(db->dimStyleTableId(), AcDb::kForWrite);
  AcDbObjectId id;
  // The tests run in order and stop at the first failure, so add is reached only with an open
  // table and an accepted name. After a failure the table has not taken the record, and it must be
  // deleted here.
  if (!table || record->setName(name) != Acad::eOk || table->add(id, record) != Acad::eOk) {
    delete record;
    acutPrintf(L"\nInvalid dimension style name.");
    return;
  }
  // Once added, the record belongs to the database and is still open, so it is closed rather than
  // deleted. The id filled in by add then makes it the current style.
  record->close();
  db->setDimstyle(id);
}

void restoreStyle(AcDbDatabase* db) {
  wchar_t name[256] = L"";
  if (acedGetString(1, L"\nEnter a dimension style name or [?]: ", name) != RTNORM || !*name)
    return;
  if (std::wstring(name) == L"?") return listStyles(db);
  AcDbObjectId id = styleNamed(db, name);
  if (id.isNull()) {
    acutPrintf(L"\nDimension style %ls not found.", name);
    return;
  }
  // Reached only with an id found in the table, so an unknown name leaves the current style as it
  // was.
  db->setDimstyle(id);
}

// The selected dimensions take the current style and lose their overrides.
void applyStyle(AcDbDatabase* db) {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (!pxaSelectForCommand(ss, ids)) return;
  for (AcDbObjectId id : ids) {
    Opened<AcDbDimension> dimension(id, AcDb::kForWrite);
    // The selection may hold other kinds of entity; those do not open as a dimension and are
    // passed over.
    if (!dimension) continue;
    dimension->setDimensionStyle(db->dimstyle());
    // Clears each variable without asking whether it was overridden, so that no earlier override
    // hides a value of the new style.
    for (int at = 0; at < kAcDbDimVarCount; ++at)
      dimension->removeOverride(static_cast<AcDbDimVar>(at));
  }
}

}  // namespace

void dimstyleCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  acutPrintf(L"\nCurrent dimension style: %ls", acdbSymbolName(db->dimstyle()).c_str());
  wchar_t option[16] = L"Restore";
  // The capitals give the shortest accepted abbreviation: S means Save, so STatus needs at least
  // ST.
  acedInitGet(0, L"Save Restore STatus Variables Apply ?");
  int rc = acedGetKword(
      L"\nEnter a dimension style option [Save/Restore/STatus/Variables/Apply/?] <Restore>: ",
      option);
  // Enter chooses the default, and the buffer is filled again so the comparisons below don't
  // depend on what the call left in it. Any result other than RTNORM or RTNONE ends the command.
  if (rc == RTNONE)
    std::wcscpy(option, L"Restore");
  else if (rc != RTNORM)
    return;
  std::wstring chosen = option;
  if (chosen == L"Save") {
    saveStyle(db);
  } else if (chosen == L"Restore") {
    restoreStyle(db);
  } else if (chosen == L"STatus") {
    listVariables(db->dimstyle());
  } else if (chosen == L"Variables") {
    wchar_t name[256] = L"";
    if (acedGetString(1, L"\nEnter a dimension style name: ", name) != RTNORM) return;
    AcDbObjectId id = styleNamed(db, name);
    if (id.isNull())
      acutPrintf(L"\nDimension style %ls not found.", name);
    else
      listVariables(id);
  } else if (chosen == L"Apply") {
    applyStyle(db);
  } else {
    // Of the keywords offered above, ? is the one left for this branch.
    listStyles(db);
  }
}

}  // namespace hostcmd
