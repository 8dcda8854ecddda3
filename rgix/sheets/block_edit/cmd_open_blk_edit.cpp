// OpenBlkEdit: 0 writes a picked reference's block to the temporary drawing and opens that
// drawing as a document; 1, once it was edited and saved, defines the block again from it.
#include "host/ed/document.h"
#include "host/rx/print.h"
#include "host/win/control_bars.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/sheets/block_edit/block_edit.h"
#include "rgix/sheets/block_edit/block_edit_commands.h"
#include "rgix/sheets/block_edit/block_edit_memory.h"

namespace rgix {
namespace {

// The temporary drawing itself is never the drawing whose block is edited.
bool isBlockEditDrawing(const CString& fileName) {
  return fileName.GetLength() >= 10 && fileName.Right(10).CompareNoCase(L"TMP$$$.DWG") == 0;
}

void saveToBlock() {
  CString& edited = blockEditMemory().editedBlockName;
  CString path;
  if (edited.IsEmpty() || !M_GetBlockEditPath(path)) return;
  CString why;
  if (!M_RedefineBlockFromFile(edited, path, why)) return M_ReportFailure(L"", why);
  edited.Empty();
  M_SetMsgToCmd(L"regen");
}

void openBlockEdit() {
  AcDbObjectIdArray ids;
  resbuf* references = acutBuildList(RTDXF0, L"INSERT", 0);
  if (pickEntities(kPickBlockToEdit, true, references, ids) != RTNORM) return;
  if (ids.length() != 1) return;
  CString path;
  ads_name reference;
  if (!M_GetBlockEditPath(path) || acdbGetAdsName(reference, ids[0]) != Acad::eOk) return;
  if (!M_WblockBlockToFile(reference, path, blockEditMemory().editedBlockName))
    return M_ReportFailure(L"", M_FileReason(path, L"图块无法写入该文件"));
  M_OpenOrActivateDrawing(path);
  if (CFrameWnd* frame = acedGetAcadFrame()) frame->focusCommandLine();
}

}  // namespace

void OpenBlkEdit() {
  if (isBlockEditDrawing(acDocManager->curDocument()->fileName())) {
    M_ReportFailure(L"\n不能在图块文件中操作！", L"");
    return;
  }
  const bool editing = !blockEditMemory().editedBlockName.IsEmpty();
  int answer = editing ? 1 : 0;
  if (!M_GetInt(kChooseBlockEdit, answer, answer, 0)) return;
  if (answer == 1) saveToBlock();
  if (answer == 0) openBlockEdit();
}

}  // namespace rgix
