// The host command DXFIN: the file name is asked on the command line (as every script and
// FILEDIA 0 answer it) and the file is read into the working drawing.
#include <memory>
#include <string>

#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_reader.h"
#include "host/ed/cmdline.h"
#include "host/ed/hostcmds.h"
#include "host/ed/print.h"
#include "host/ed/prompts.h"
#include "host/win/codepage.h"

namespace {

std::wstring trimmedName(std::wstring name) {
  std::size_t first = name.find_first_not_of(L" \t\"");
  std::size_t last = name.find_last_not_of(L" \t\"");
  return first == std::wstring::npos ? std::wstring() : name.substr(first, last - first + 1);
}

void dxfInCommand() {
  wchar_t buffer[1024] = {};
  if (acedGetString(1, L"\nEnter name of DXF file to read: ", buffer) != RTNORM) return;
  std::wstring name = trimmedName(buffer);
  if (name.empty()) return;
  DxfReadReport report;
  Acad::ErrorStatus es = acdbReadDxfFile(pxaCurrentDrawing(), wideToUtf8(name), report);
  if (!report.message.empty()) acutPrintf(L"\n%ls: %ls\n", name.c_str(), report.message.c_str());
  if (es != Acad::eOk) pxaFailCommand();
}

constexpr PxaHostCommand kCommands[] = {
    {L"DXFIN", &dxfInCommand, ACRX_CMD_MODAL},
};

const bool added = pxaAddHostCommands(kCommands);

}  // namespace
