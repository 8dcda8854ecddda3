/*
 * Passes strings through a DWG filer, one item a call.
 */
#include "plandb/helpers/filing/string_filer.h"

#include <memory>

#include "host/db/filer/dwgfiler.h"

void M_WriteStr(AcDbDwgFiler* filer, CString text) { filer->writeString(text.GetString()); }

void M_ReadStr(AcDbDwgFiler* filer, CString& text) {
  wchar_t* buffer = nullptr;
  // A failed read leaves `text` as it was.
  if (filer->readString(&buffer) != Acad::eOk) return;
  std::unique_ptr<wchar_t[]> owned(buffer);
  text = owned.get();
}
