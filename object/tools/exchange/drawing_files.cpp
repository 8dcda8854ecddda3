/*
 * Carries entities between drawings by way of files: wblock copies the chosen ones into a new
 * database to be saved, and insert merges a file read into a side database.
 */
#include "object/tools/exchange/drawing_files.h"

#include <memory>

#include "host/db/database.h"
#include "host/db/xref_loading.h"
#include "host/ge/matrix3d.h"

namespace object::exchange {

bool writeEntitiesFile(AcDbDatabase* from, const AcDbObjectIdArray& ids, const CString& file,
                       CString& why) {
  AcDbDatabase* written = nullptr;
  if (from->wblock(written, ids, AcGePoint3d(0, 0, 0)) != Acad::eOk || !written) {
    why = L"实体未能写出";
    return false;
  }
  // The caller owns the database wblock makes; this frees it on both exits.
  std::unique_ptr<AcDbDatabase> owned(written);
  if (owned->saveAs(file) != Acad::eOk) {
    why = owned->fileErrorMessage().c_str();
    return false;
  }
  return true;
}

bool insertDrawingFile(AcDbDatabase* into, const CString& file) {
  if (!into) return false;
  AcDbXrefLoadingOff noReferences;
  // readDwgFile needs a database built without the default contents, hence the false.
  AcDbDatabase received(false, true);
  if (received.readDwgFile(file) != Acad::eOk) return false;
  return into->insert(AcGeMatrix3d::kIdentity, &received, true) == Acad::eOk;
}

bool saveWhenDwg(AcDbDatabase* drawing, const CString& name) {
  if (!drawing || name.GetLength() < 4 || name.Right(4).CompareNoCase(L".dwg") != 0) return false;
  return drawing->saveAs(name) == Acad::eOk;
}

}  // namespace object::exchange
