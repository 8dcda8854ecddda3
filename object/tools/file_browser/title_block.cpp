/*
 * Reads a drawing into a database of its own, apart from the one being edited, and joins its
 * title-block records into text.
 */
#include "object/tools/file_browser/title_block.h"

#include "host/db/database.h"
#include "host/db/xref_loading.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/working_database.h"

namespace object::file_browser {

bool readTitleBlock(const CString& path, CString& text) {
  AcDbXrefLoadingOff noReferences;
  AcDbDatabase drawing(false, true);
  if (drawing.readDwgFile(path) != Acad::eOk) return false;
  // M_GetXrecord is given no database, so the drawing just read has to be the working one during
  // the loop.
  plandb::WorkingDatabase reading(&drawing);
  CString lines;
  for (const wchar_t* key : kTitleBlockKeys) {
    CString value;
    if (M_GetXrecord(key, value)) lines += CString(key) + L":" + value + L"\r\n";
  }
  text = lines;
  return true;
}

}  // namespace object::file_browser
