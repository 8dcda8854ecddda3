// The host commands DXFIN and DXFOUT: the file name is asked on the command line (as every
// script and FILEDIA 0 answer it); DXFIN reads the file into the working drawing, DXFOUT writes
// the working drawing.
#include <string>

#include "host/base/codepage.h"
#include "host/commands/files/dxf_report.h"
#include "host/commands/files/file_prompt.h"
#include "host/commands/files/files_commands.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/ed/replace_question.h"
#include "host/rx/print.h"

namespace hostcmd {

void dxfInCommand() {
  std::wstring name;
  if (!pxaAskFileName(L"\nEnter name of DXF file to read: ", name) || name.empty()) return;
  DxfReadReport report;
  Acad::ErrorStatus es = acdbReadDxfFile(pxaCurrentDrawing(), name, report);
  pxaPrintDxfReadReport(name, es, report);
  if (es != Acad::eOk) pxaFailCommand();
}

// Without a name the drawing's own name with the extension .dxf is taken.
void dxfOutCommand() {
  AcDbDatabase* db = pxaCurrentDrawing();
  std::wstring current = db->originalFileName();
  if (std::size_t dot = current.rfind(L'.');
      dot != std::wstring::npos && current.find(L'/', dot) == std::wstring::npos)
    current = current.substr(0, dot) + L".dxf";
  std::wstring prompt = current.empty() ? L"\nEnter name of DXF file to write: "
                                        : L"\nEnter name of DXF file to write <" + current + L">: ";
  std::wstring name;
  if (!pxaAskFileName(prompt.c_str(), name)) return;
  if (name.empty()) name = current;
  if (name.empty()) {
    acutPrintf(L"\nCannot write DXF: no file name was given.\n");
    return pxaFailCommand();
  }
  if (!pxaMayReplaceFile(name)) return;
  DxfWriteReport report;
  Acad::ErrorStatus es = acdbWriteDxfFile(db, name, report);
  if (!report.message.empty()) acutPrintf(L"\n%ls: %ls\n", name.c_str(), report.message.c_str());
  if (es != Acad::eOk) pxaFailCommand();
}

}  // namespace hostcmd
