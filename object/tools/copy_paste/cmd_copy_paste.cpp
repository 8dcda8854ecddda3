// CpyEnt, PstEnt and savedel: entities through the temporary drawing, erased entities to a file.
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/xref_loading.h"
#include "host/ed/ssget.h"
#include "host/ge/matrix3d.h"
#include "host/rx/print.h"
#include "host/win/file_choice.h"
#include "object/tools/copy_paste/copy_paste_commands.h"
#include "object/tools/copy_paste/copy_paste_memory.h"
#include "object/tools/copy_paste/temp_drawing.h"
#include "object/tools/exchange/drawing_files.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/working_database.h"

namespace object {
namespace {

constexpr PxaFileChoice kErasedFileChoice = {
    FALSE, L"DWG文件(*.DWG)|*.dwg||", L"dwg", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
    L"drawing file", L"选择文件名"};

// The pickfirst set, else the entities asked for with the prompt: false when none came.
bool pickfirstOrAsk(const wchar_t* prompt, SelectionSetGuard& set) {
  if (acedSSGet(L"I", nullptr, nullptr, nullptr, set.name()) == RTNORM) return true;
  set.release();
  const wchar_t* prompts[2] = {prompt, L""};
  return acedSSGet(L":$", prompts, nullptr, nullptr, set.name()) == RTNORM;
}

// The erased entities of model space, brought back while the scope lives and erased again after.
class ErasedBroughtBack {
 public:
  explicit ErasedBroughtBack(AcDbDatabase* db) {
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    if (!space) return;
    for (AcDbObjectId id : space->entityIds())
      if (id.isErased()) ids_.append(id);
    space.close();
    setErased(false);
  }
  ~ErasedBroughtBack() { setErased(true); }
  ErasedBroughtBack(const ErasedBroughtBack&) = delete;
  ErasedBroughtBack& operator=(const ErasedBroughtBack&) = delete;
  const AcDbObjectIdArray& ids() const { return ids_; }

 private:
  void setErased(bool erased) {
    for (AcDbObjectId id : ids_)
      if (Opened<AcDbEntity> entity{id, AcDb::kForWrite, true}) entity->erase(erased);
  }
  AcDbObjectIdArray ids_;
};

// Adds the drawing as the block of the name and a reference of it at the origin to the current
// space; a reference that cannot be added is deleted.
void pasteAsBlock(AcDbDatabase* into, AcDbDatabase* source, const CString& name) {
  AcDbObjectId block;
  if (into->insert(block, name.GetString(), source, true) != Acad::eOk) return;
  auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(0, 0, 0), block);
  reference->setDatabaseDefaults();
  AcDbObjectId id;
  if (M_Append(reference.get(), id)) reference.release()->close();
}

}  // namespace

void CpyEnt() {
  SelectionSetGuard set;
  if (!pickfirstOrAsk(kSelectToCopy, set)) return;
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return;
  CString path, why;
  if (!M_GetTmpDwgPath(path, &why)) return M_ReportFailure(L"", why);
  if (!exchange::writeEntitiesFile(db, pxaSelectionSetIds(set.name()), path, why))
    return M_ReportFailure(L"", M_FileReason(path, why));
  acutPrintf(L"\n复制成功!");
}

void PstEnt() {
  int option = copyPasteMemory().pasteOption;
  if (!M_GetInt(kPasteExploded, option, option, 0)) return;
  copyPasteMemory().pasteOption = option;
  CString path;
  if (!M_GetTmpDwgPath(path)) return;
  const CString name = pasteBlockName(fileTimeNow());
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return;
  AcDbXrefLoadingOff noReferences;
  AcDbDatabase copied(false, true);
  if (copied.readDwgFile(path) != Acad::eOk) return;
  if (option == 1)
    db->insert(AcGeMatrix3d::kIdentity, &copied, true);
  else
    pasteAsBlock(db, &copied, name);
}

void savedel() {
  CString path;
  if (!pxaChooseFile(kErasedFileChoice, path)) return;
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return;
  ErasedBroughtBack erased(db);
  CString why;
  if (!exchange::writeEntitiesFile(db, erased.ids(), path, why))
    return M_ReportFailure(L"", M_FileReason(path, why));
  acutPrintf(L"\n保存文件\"%s\"成功!", path.GetString());
}

}  // namespace object
