// DWGNAME, DWGPREFIX and DBMOD follow the current drawing; a drawing without a file keeps the
// table's names ("Drawing1.dwg").
#include "host/base/paths.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/undo_history.h"
#include "host/ed/sysvars.h"

namespace {

std::wstring drawingFile() { return pxaCurrentDrawing()->originalFileName(); }

bool giveText(resbuf& value, const std::wstring& text) {
  value.resval.rstring = acutNewString(text.c_str());
  return true;
}

bool bindDrawingVariables() {
  pxaBindSysVar(L"DWGNAME",
                {[](resbuf& v) {
                   std::wstring file = drawingFile();
                   return !file.empty() && giveText(v, fileNameOf(file.c_str()).str());
                 },
                 {}},
                true);
  pxaBindSysVar(L"DWGPREFIX",
                {[](resbuf& v) {
                   std::wstring file = drawingFile();
                   if (file.empty()) return false;
                   CString folder = folderOf(normalizePath(file.c_str()));
                   return giveText(v, folder.IsEmpty() ? L"" : withTrailingSeparator(folder).str());
                 },
                 {}},
                true);
  pxaBindSysVar(L"DBMOD",
                {[](resbuf& v) {
                   v.resval.rint = acdbDbmod(pxaCurrentDrawing());
                   return true;
                 },
                 {}},
                true);
  return true;
}

const bool gBound = bindDrawingVariables();

}  // namespace
