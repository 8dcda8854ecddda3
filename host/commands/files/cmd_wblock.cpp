// WBLOCK: writes objects, a block or the whole drawing to a drawing file. The objects picked
// stay in the drawing.
#include <memory>
#include <string>

#include "host/commands/files/file_prompt.h"
#include "host/commands/files/files_commands.h"
#include "host/db/blocktable.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ed/replace_question.h"
#include "host/rx/print.h"

namespace {

// The drawing to write as the answer asks: "*" the whole drawing, "=" the block named after
// the file, a block's name, or (Enter) objects picked about a base point.
Acad::ErrorStatus drawingToWrite(AcDbDatabase* db, const std::wstring& file, AcDbDatabase*& out,
                                 bool& cancelled) {
  cancelled = false;
  wchar_t answer[512];
  // The first argument 1 lets blanks into the answer, so block names with spaces can be typed. A
  // bare Enter comes back as RTNORM with an empty string and goes on to the object selection
  // below.
  if (acedGetString(1,
                    L"\nEnter name of existing block or\n[= (block=output file)/* (whole drawing)] "
                    L"<define new drawing>: ",
                    answer) != RTNORM) {
    cancelled = true;
    return Acad::eOk;
  }
  std::wstring name = answer;
  if (name == L"*") return db->wblock(out);
  if (name == L"=") {
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept. "out/door.v2.dwg" gives "door.v2.dwg" and then, cut at the last dot, the block name
    // "door.v2".
    std::wstring stem = file.substr(file.find_last_of(L"/\\") + 1);
    name = stem.substr(0, stem.find_last_of(L'.'));
  }
  if (!name.empty()) {
    AcDbObjectId block;
    Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
    if (!blocks || blocks->getAt(name.c_str(), block) != Acad::eOk) {
      acutPrintf(L"\nBlock \"%ls\" not found.", name.c_str());
      return Acad::eKeyNotFound;
    }
    return db->wblock(out, block);
  }
  ads_point base;
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (acedGetPoint(nullptr, L"\nSpecify insertion base point: ", base) != RTNORM ||
      !pxaSelectForCommand(ss, ids)) {
    // A cancel is told by the flag alone, with eOk, so that the caller ends quietly instead of
    // reporting a failure.
    cancelled = true;
    return Acad::eOk;
  }
  return db->wblock(out, ids, pxaToPoint(base));
}

}  // namespace

namespace hostcmd {

void wblockCommand() {
  AcDbDatabase* db = pxaCurrentDrawing();
  std::wstring file;
  if (!pxaAskFileName(L"\nEnter name of output file: ", file) || file.empty()) return;
  // The search for a dot starts after the last separator: "v1.2/plan" becomes "v1.2/plan.dwg",
  // while "plan.bak" stays. This comes before the replace question so that the question is about
  // the file really written.
  if (file.find(L'.', file.find_last_of(L"/\\") + 1) == std::wstring::npos) file += L".dwg";
  if (!pxaMayReplaceFile(file)) return;
  AcDbDatabase* made = nullptr;
  bool cancelled = false;
  Acad::ErrorStatus es = drawingToWrite(db, file, made, cancelled);
  // The new database belongs to this function from here on, so every return below frees it; a null
  // pointer does no harm.
  std::unique_ptr<AcDbDatabase> out(made);
  if (cancelled) return;
  if (es != Acad::eOk || !out) {
    acutPrintf(L"\nCannot write %ls: %ls.", file.c_str(), Acad::errorStatusWords(es));
    pxaFailCommand();
    return;
  }
  if (out->saveAs(file.c_str()) != Acad::eOk) {
    acutPrintf(L"\nCannot write %ls: %ls", file.c_str(), out->fileErrorMessage().c_str());
    pxaFailCommand();
    return;
  }
  // The count is taken from the model space of the drawing just written, not from the selection.
  Opened<AcDbBlockTableRecord> model(out->modelSpaceId(), AcDb::kForRead);
  acutPrintf(L"\n%d objects written to %ls.",
             model ? static_cast<int>(model->entityIds().size()) : 0, file.c_str());
}

}  // namespace hostcmd
