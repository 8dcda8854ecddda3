// The host's drawing-file commands OPEN, NEW, CLOSE, SAVE and SAVEAS. The file name is asked on
// the command line (the way every script and FILEDIA 0 answer it).
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/commands/files/dxf_report.h"
#include "host/commands/files/file_prompt.h"
#include "host/commands/files/files_commands.h"
#include "host/commands/files/save_changes.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/undo_history.h"
#include "host/ed/cmdline.h"
#include "host/ed/document.h"
#include "host/ed/prompts.h"
#include "host/ed/replace_question.h"
#include "host/rx/print.h"

namespace {

void reportFailure(const wchar_t* what, const std::wstring& file, const std::wstring& why) {
  pxaTellFileFailure(what, file, why);
  pxaFailCommand();
}

// The version tag of another CAD program's binary drawing ("AC1027"), or empty.
std::wstring foreignDrawingVersion(const std::wstring& name) {
  std::ifstream in(nativePath(name.c_str()), std::ios::binary);
  char head[6] = {};
  if (!in.read(head, sizeof head) || std::memcmp(head, "AC10", 4) != 0) return {};
  return std::wstring(head, head + sizeof head);
}

// The current document closes and the drawing becomes the current one.
void replaceDocument(std::unique_ptr<AcDbDatabase> drawing) {
  pxaCurrentDocumentToBeDestroyed();
  pxaReplaceCurrentDrawing(std::move(drawing));
}

bool isDxfName(const std::wstring& name) {
  return extensionOf(name.c_str()).CompareNoCase(L"dxf") == 0;
}

// A DXF file as a new drawing without a file name: SAVE asks for one.
void openDxf(const std::wstring& name) {
  auto db = std::make_unique<AcDbDatabase>();
  DxfReadReport report;
  Acad::ErrorStatus es = acdbReadDxfFile(db.get(), name, report);
  pxaPrintDxfReadReport(name, es, report);
  if (es != Acad::eOk) return pxaFailCommand();
  acdbSetDbmod(db.get(), 0);
  replaceDocument(std::move(db));
}

}  // namespace

namespace hostcmd {

void openCommand() {
  std::wstring name;
  if (!pxaAskFileName(L"\nEnter name of drawing to open: ", name) || name.empty()) return;
  if (!pxaSaveChangesFirst()) return;
  // What a save killed midway left in the folder goes, whichever file it was writing.
  const CString folder = folderOf(name.c_str());
  clearDeadWritersFiles(folder.IsEmpty() ? L"." : folder.GetString());
  if (isDxfName(name)) return openDxf(name);
  auto db = std::make_unique<AcDbDatabase>(false);
  if (db->readDwgFile(name.c_str()) != Acad::eOk) {
    if (std::wstring version = foreignDrawingVersion(name); !version.empty())
      return reportFailure(
          L"Cannot open", name,
          L"it is a drawing in another CAD program's binary format (" + version +
              L"). This host reads its own drawings and DXF: save it as DXF there.");
    return reportFailure(L"Cannot open", name, db->fileErrorMessage());
  }
  replaceDocument(std::move(db));
}

void newCommand() {
  if (!pxaSaveChangesFirst()) return;
  replaceDocument(std::make_unique<AcDbDatabase>());
}

void closeCommand() {
  if (!pxaSaveChangesFirst()) return;
  if (acDocManager->closeDocument(acDocManager->curDocument()) != Acad::eOk) {
    acutPrintf(L"\nThe drawing cannot be closed while it is locked.");
    pxaFailCommand();
  }
}

void saveAsCommand() {
  AcDbDatabase* db = pxaCurrentDrawing();
  std::wstring current = db->originalFileName();
  std::wstring prompt =
      current.empty() ? L"\nSave drawing as: " : L"\nSave drawing as <" + current + L">: ";
  std::wstring name;
  if (!pxaAskFileName(prompt.c_str(), name)) return;
  if (name.empty()) name = current;
  if (name.empty()) return reportFailure(L"Cannot save", L"", L"no file name was given.");
  if (name != current && !pxaMayReplaceFile(name)) {
    acutPrintf(L"\nThe drawing was not saved.");
    return;
  }
  if (!pxaSaveDrawingAs(db, name)) pxaFailCommand();
}

void saveCommand() {
  if (!pxaSaveDrawing(pxaCurrentDrawing())) pxaFailCommand();
}

}  // namespace hostcmd
