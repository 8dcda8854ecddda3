/*
 * Carries one block out to a temporary drawing and back into its definition. M_GetBlockEditPath
 * fixes where the drawing lies, M_WblockBlockToFile writes the block there,
 * M_OpenOrActivateDrawing brings the file up as a document, and M_RedefineBlockFromFile inserts
 * the saved file over the block of the same name. Nothing is kept here between those steps, so the
 * caller must hold on to the block's name until the last one.
 */
#include "rgix/sheets/block_edit/block_edit.h"

#include <memory>

#include "host/base/paths.h"
#include "host/commands/files/save_changes.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/index_filter.h"
#include "host/db/objectid.h"
#include "host/db/opened.h"
#include "host/ed/document.h"
#include "host/rx/print.h"
#include "plandb/helpers/block_order.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "rgix/sheets/block_edit/private_folder.h"

namespace rgix {
namespace {

using plandb::workingDatabase;

constexpr const wchar_t* kBlockEditFile = L"TMP$$$.DWG";

// Takes the draw order off the reference and its block; the block's id and name, or a null id
// for an anonymous block or what does not open.
AcDbObjectId blockWithoutDrawOrder(AcDbObjectId referenceId, CString& name) {
  Opened<AcDbBlockReference> reference(referenceId, AcDb::kForWrite);
  if (!reference) return {};
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForWrite);
  // The test comes before the removals, so a refused anonymous block keeps its draw order.
  if (!block || block->isAnonymous()) return {};
  // The status of both removals is ignored, so a block or reference that has no draw order passes
  // in the same way.
  AcDbIndexFilterManager::removeIndex(block.get(), AcdbPxaBlkOrdInd::desc());
  AcDbIndexFilterManager::removeFilter(reference.get(), AcdbPxaBlkOrdFlt::desc());
  name = M_GetTableName(block.get());
  return block->objectId();
}

}  // namespace

int M_GetBlockEditPath(CString& path) {
  CString folder, why;
  if (!M_GetPrivateTempFolder(folder, why)) {
    M_ReportFailure(L"\n临时文件夹不可用: " + why, L"");
    return 0;
  }
  path = joinPath(folder, kBlockEditFile);
  return 1;
}

bool M_WblockBlockToFile(const ads_name reference, const CString& path, CString& blockName) {
  AcDbDatabase* db = workingDatabase();
  AcDbObjectId referenceId;
  if (!db || acdbGetObjectId(referenceId, reference) != Acad::eOk) return false;
  CString name;
  const AcDbObjectId blockId = blockWithoutDrawOrder(referenceId, name);
  if (blockId.isNull()) return false;
  AcDbDatabase* written = nullptr;
  if (db->wblock(written, blockId) != Acad::eOk || !written) return false;
  // wblock hands over a new database; holding it here frees it whether or not the save succeeds.
  const std::unique_ptr<AcDbDatabase> drawing(written);
  if (!pxaSaveDrawingAs(drawing.get(), path.GetString())) return false;
  // Set only after the save, because OpenBlkEdit passes its remembered name here and a failed
  // write must not replace the edit under way.
  blockName = name;
  return true;
}

bool M_RedefineBlockFromFile(const CString& blockName, const CString& path, CString& why) {
  AcDbDatabase* db = workingDatabase();
  if (!db) return false;
  // No default contents and no document: readDwgFile needs a database that starts out empty.
  auto source = std::make_unique<AcDbDatabase>(false, true);
  if (source->readDwgFile(path) != Acad::eOk) {
    why = M_FileReason(path, source->fileErrorMessage().c_str());
    return false;
  }
  AcDbObjectId blockId;
  const Acad::ErrorStatus es = db->insert(blockId, blockName, source.get(), true);
  if (es != Acad::eOk)
    why =
        M_FileReason(path, L"无法由该文件定义图块" + blockName + L"(" + M_StatusReason(es) + L")");
  return es == Acad::eOk;
}

bool M_OpenOrActivateDrawing(const CString& path) {
  int sdi = 0;
  if (M_GetSysVar(L"sdi", sdi) && sdi != 0) {
    M_ReportFailure(L"\n该命令不能在 SDI 模式下使用!", L"");
    return false;
  }
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  for (; !it->done(); it->step())
    if (path.CompareNoCase(it->document()->fileName()) == 0) {
      acDocManager->activateDocument(it->document());
      return true;
    }
  // The path is copied to the heap because the opening may run after this function has returned
  // and its arguments are gone.
  if (acDocManager->curDocument())
    acDocManager->executeInApplicationContext(&M_OpenDrawingInAppContext, new CString(path));
  return false;
}

void M_OpenDrawingInAppContext(void* path) {
  // Ownership is taken before the context check, so the early return frees the path too.
  const std::unique_ptr<CString> file(static_cast<CString*>(path));
  if (!acDocManager->isApplicationContext()) {
    M_ReportFailure(L"\n视图转换错误！", L"");
    return;
  }
  acDocManager->appContextOpenDocument(file->GetString());
}

}  // namespace rgix
