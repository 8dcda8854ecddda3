/*
 * Saves the current drawing and settles what happens to unsaved changes before another takes its
 * place. The question about changes leads to the plain save, which finds or asks a name and passes
 * it to the save under a name. That last step checks the target, copies the existing file to its
 * backup and only then writes, so a failed check or backup leaves the drawing's file untouched.
 */
#include "host/commands/files/save_changes.h"

#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/commands/files/file_prompt.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/undo_history.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/ed/replace_question.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

// The backup's name: the file's extension becomes .bak ("plan.dwg" -> "plan.bak").
std::wstring backupName(const std::wstring& name) {
  std::wstring extension = extensionOf(name.c_str()).str();
  // The extra 1 is the dot: "plan.dwg" has 8 characters, less 3 and 1 leaves "plan".
  std::wstring stem = extension.empty() ? name : name.substr(0, name.size() - extension.size() - 1);
  return stem + L".bak";
}

std::wstring drawingName() {
  resbuf rb{};
  if (acedGetVar(L"DWGNAME", &rb) != RTNORM || !rb.resval.rstring) return L"Drawing1.dwg";
  std::wstring name = rb.resval.rstring;
  // The string handed back belongs to the caller, so it is copied first and then freed.
  delete[] rb.resval.rstring;
  return name;
}

}  // namespace

bool pxaSaveDrawingAs(AcDbDatabase* db, const std::wstring& name) {
  // A save that is refused writes nothing, its backup neither.
  if (std::wstring why; !FileReplacement::canReplace(name.c_str(), why)) {
    acutPrintf(L"\nCannot save %ls: %ls.\n", name.c_str(), why.c_str());
    return false;
  }
  // The backup is copied through the one writer, so that a failure leaves the former backup
  // whole; it is no more readable than the drawing.
  if (std::wstring why; fileExists(name.c_str()) &&
                        !copyFileAtomically(name.c_str(), backupName(name).c_str(), &why)) {
    acutPrintf(L"\nCannot save %ls: its backup %ls could not be written: %ls.\n", name.c_str(),
               backupName(name).c_str(), why.c_str());
    return false;
  }
  if (db->saveAs(name.c_str()) != Acad::eOk) {
    acutPrintf(L"\nCannot save %ls: %ls\n", name.c_str(), db->fileErrorMessage().c_str());
    return false;
  }
  return true;
}

bool pxaSaveDrawing(AcDbDatabase* db) {
  // A drawing that has a file is saved over it without the replace question.
  if (*db->originalFileName()) return pxaSaveDrawingAs(db, db->originalFileName());
  std::wstring name;
  if (!pxaAskFileName(L"\nSave drawing as: ", name)) return false;
  if (name.empty()) {
    acutPrintf(L"\nThe drawing was not saved: no file name was given.\n");
    return false;
  }
  if (!pxaMayReplaceFile(name)) {
    acutPrintf(L"\nThe drawing was not saved.");
    return false;
  }
  return pxaSaveDrawingAs(db, name);
}

bool pxaSaveChangesFirst() {
  AcDbDatabase* db = pxaCurrentDrawing();
  if (acdbDbmod(db) == 0) return true;
  const std::wstring prompt = L"\nSave changes to " + drawingName() + L"? [Yes/No/Cancel] <Yes>: ";
  // With no flags set Enter is accepted; it comes back as RTNONE and takes the default, Yes.
  acedInitGet(0, L"Yes No Cancel");
  wchar_t answer[16] = L"";
  switch (acedGetKword(prompt.c_str(), answer)) {
    case RTNONE: return pxaSaveDrawing(db);
    case RTNORM: break;
    default: return false;
  }
  // The first letter is enough, since the three keywords begin differently. Cancel matches neither
  // test and ends in the false below.
  if (answer[0] == L'N') return true;
  if (answer[0] == L'Y') return pxaSaveDrawing(db);
  return false;
}
