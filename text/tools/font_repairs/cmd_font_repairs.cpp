// The font and style repair commands: their questions, then the work.
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/command.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/working_database.h"
#include "text/tools/font_repairs/font_presence.h"
#include "text/tools/font_repairs/font_repairs_commands.h"
#include "text/tools/font_repairs/font_repairs_memory.h"
#include "text/tools/font_repairs/replace_texts.h"
#include "text/tools/font_repairs/style_repairs.h"

namespace text {
namespace {

using plandb::workingDatabase;

// A string answer with spaces; false on a cancel.
bool askString(const wchar_t* prompt, std::wstring& answer) {
  wchar_t buffer[512] = L"";
  if (acedGetString(1, prompt, buffer) != RTNORM) return false;
  answer = buffer;
  return true;
}

// The texts and multiline texts chosen; Enter takes every entity of the drawing. False on a
// cancel.
bool chooseEntities(AcDbObjectIdArray& ids) {
  const wchar_t* prompts[2] = {kSelectTextsToReplace, L""};
  const ResbufChain filter(
      acutBuildList(-4, L"<OR", RTDXF0, L"text", RTDXF0, L"mtext", -4, L"OR>", 0));
  SelectionSetGuard selection;
  int rc = acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name());
  if (rc == RTCAN) return false;
  if (rc != RTNORM) rc = acedSSGet(L"X", nullptr, nullptr, nullptr, selection.name());
  if (rc != RTNORM) return true;
  if (const std::vector<PxaSelectedEntity>* members = pxaSelectionSetEntities(selection.name()))
    for (const PxaSelectedEntity& member : *members) ids.append(member.id);
  return true;
}

}  // namespace

void SetUnTxtSty() {
  AcDbDatabase* db = workingDatabase();
  CString folder;
  if (!db || !readFontsFolder(folder)) return;
  acutPrintf(L"\n重新设置了%d个字体。", giveMissingFontsSongTi(*db, folder));
}

void DelShape() {
  AcDbDatabase* db = workingDatabase();
  CString folder;
  if (!db || !readFontsFolder(folder)) return;
  acutPrintf(L"\n删除了%d个形文件。", clearMissingShapeFiles(*db, folder));
}

void SetTxtSty() {
  AcDbDatabase* db = workingDatabase();
  if (!db) return;
  int& choice = fontRepairsMemory().lastStyleChoice;
  int answer = choice;
  if (!M_GetInt(kStyleSwitch, choice, answer, 0)) return;
  choice = answer;
  switchAllStyles(*db, answer);
  acedCommand(RTSTR, L"_.regen", RTNONE);
}

// A cancel at either string prompt ends the command unchanged; Enter at the second replaces by
// the empty string.
void ReplacTxt() {
  if (!workingDatabase()) return;
  std::wstring from, to;
  if (!askString(kOldString, from) || !askString(kNewString, to)) return;
  AcDbObjectIdArray ids;
  if (!chooseEntities(ids)) return;
  for (const AcDbObjectId& id : ids) replaceInEntity(id, from, to);
}

}  // namespace text
