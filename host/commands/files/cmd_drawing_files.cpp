// The host's drawing-file commands OPEN, SAVE and SAVEAS. The file name is asked on the
// command line (the way every script and FILEDIA 0 answer it).
#include <memory>
#include <string>

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/commands/files/file_prompt.h"
#include "host/ed/cmdline.h"
#include "host/commands/files/files_commands.h"
#include "host/rx/print.h"
#include "host/ed/prompts.h"

namespace {

void reportFailure(const wchar_t* what, const std::wstring& file, const std::wstring& why) {
  acutPrintf(L"\n%ls %ls: %ls\n", what, file.c_str(), why.c_str());
  pxaFailCommand();
}

void saveTo(AcDbDatabase* db, const std::wstring& name) {
  if (db->saveAs(name.c_str()) != Acad::eOk) reportFailure(L"Cannot save", name, db->fileErrorMessage());
}

}  // namespace

namespace hostcmd {

void openCommand() {
  std::wstring name;
  if (!pxaAskFileName(L"\nEnter name of drawing to open: ", name) || name.empty()) return;
  auto db = std::make_unique<AcDbDatabase>(false);
  if (db->readDwgFile(name.c_str()) != Acad::eOk)
    return reportFailure(L"Cannot open", name, db->fileErrorMessage());
  pxaReplaceCurrentDrawing(std::move(db));
}

void saveAsCommand() {
  AcDbDatabase* db = pxaCurrentDrawing();
  std::wstring current = db->originalFileName();
  std::wstring prompt = current.empty() ? L"\nSave drawing as: " : L"\nSave drawing as <" + current + L">: ";
  std::wstring name;
  if (!pxaAskFileName(prompt.c_str(), name)) return;
  if (name.empty()) name = current;
  if (name.empty()) return reportFailure(L"Cannot save", L"", L"no file name was given.");
  saveTo(db, name);
}

void saveCommand() {
  AcDbDatabase* db = pxaCurrentDrawing();
  if (*db->originalFileName()) return saveTo(db, db->originalFileName());
  saveAsCommand();
}

}  // namespace hostcmd
