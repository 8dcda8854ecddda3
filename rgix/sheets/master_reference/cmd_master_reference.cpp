// insxref attaches the master drawing and links it; XrefToBlk binds every external reference.
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/xref.h"
#include "host/ed/command.h"
#include "host/ed/ssgeometry.h"
#include "host/rx/print.h"
#include "host/win/control_bars.h"
#include "host/win/file_choice.h"
#include "host/win/message_box.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/working_database.h"
#include "rgix/sheets/master_reference/master_reference.h"
#include "rgix/sheets/master_reference/master_reference_commands.h"

namespace rgix {

namespace {

// The names of the drawing's external reference blocks, in block-table order.
std::vector<CString> xrefNames() {
  // The names are copied out, so XrefToBlk can bind without holding the block table open and
  // without walking records that binding changes.
  std::vector<CString> names;
  Opened<AcDbBlockTable> blocks(plandb::workingDatabase()->blockTableId(), AcDb::kForRead);
  if (!blocks) return names;
  for (AcDbObjectId id : blocks->recordIds()) {
    Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
    if (record && acdbIsXref(record.get()) && !record->nameRef().empty())
      names.push_back(record->nameRef().c_str());
  }
  return names;
}

}  // namespace

int M_SaveXrefHandle(const ads_name entity) {
  AcDbObjectId id, block;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return 0;
  {
    // The scope closes the reference before its block record is opened; the record in turn is
    // closed before M_SetXrecord runs.
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (!reference) return 0;
    block = reference->blockTableRecord();
  }
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  // A reference to an ordinary block is refused, so the stored link leads only to an external
  // reference.
  if (!record || !acdbIsXref(record.get())) return 0;
  record.close();
  // The handle is stored as text, the form that clipxref later turns back into an entity with
  // AcDbHandle::fromText.
  return M_SetXrecord(L"TuzeXref", id.handle().text().c_str());
}

void insxref() {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return;
  const PxaFileChoice choice{TRUE,    L"DWG文件(*.dwg)|*.dwg||", L"dwg", 0,
                             nullptr, L"选择总图底板文件名"};
  CString path;
  if (!pxaChooseFile(choice, path)) return;
  bool attached = false, linked = false;
  {
    plandb::SavedModes modes;
    // A failed attach adds nothing: only a new last entity can be the reference.
    const AcDbObjectId before = pxaLastEntity(db);
    const ads_point origin = {0, 0, 0};
    // Attached at the origin with scale 1 and no rotation, so the master's coordinates hold in the
    // sheet drawing too.
    acedCommand(RTSTR, L"_.xref", RTSTR, L"a", RTSTR, path.GetString(), RTPOINT, origin, RTREAL,
                1.0, RTREAL, 1.0, RTREAL, 0.0, RTNONE);
    const AcDbObjectId after = pxaLastEntity(db);
    attached = !after.isNull() && after != before;
    if (attached) {
      acedCommand(RTSTR, L"_.zoom", RTSTR, L"e", RTNONE);
      ads_name name;
      // Stays false when the attach worked but the link was not stored; the failure message below
      // then gives that reason instead of a failed attach.
      linked = acdbGetAdsName(name, after) == Acad::eOk && M_SaveXrefHandle(name);
    }
  }
  M_SetSysVar(L"XCLIPFRAME", 1);
  if (linked)
    acutPrintf(L"\n成功创建外部参照块!");
  else
    M_ReportFailure(L"\n创建外部参照块失败!",
                    M_FileReason(path, attached ? L"外部参照无法记录到图形中" : L"图形未能附着"));
}

void XrefToBlk() {
  if (!plandb::workingDatabase()) return;
  const std::vector<CString> names = xrefNames();
  CWnd* view = acedGetAcadFrame();
  // With nothing to bind no question is asked, and the frame window is needed as the message box's
  // parent.
  if (names.empty() || !view) return;
  if (MessageBox(view, L"真的要把所有外部参照块转为普通图块吗?", L"警告",
                 MB_ICONWARNING | MB_YESNO) != IDYES)
    return;
  {
    plandb::SavedModes modes;
    // Each XREF command binds one name, so the list is worked through with a separate command for
    // each entry.
    for (const CString& name : names)
      acedCommand(RTSTR, L"_.XREF", RTSTR, L"b", RTSTR, name.GetString(), RTNONE);
  }
  acutPrintf(L"\n转换完成!");
}

}  // namespace rgix
