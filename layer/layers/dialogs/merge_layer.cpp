/*
 * Merges one layer into another by moving its entities and then asking the PURGE command to remove
 * the emptied layer. The move reports whether anything changed, and the purge, the refilled lists
 * and the message follow only when it did. Both name boxes are filled from the drawing's layers on
 * opening and again after each merge.
 */
#include "layer/layers/dialogs/merge_layer.h"

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/ssfilter.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "layer/layers/layer_records.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"

namespace layer {

const DialogTemplate CMergeLayer::kTemplate{
    111,
    L"图层合并",
    {
        {-1, ControlKind::Static, L"选择合并后删除的图层名:"},
        {kFromLayer, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT},
        {-1, ControlKind::Static, L"选择合并后保留的图层名:"},
        {kToLayer, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT},
        {IDOK, ControlKind::Button, L"合并", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"关闭"},
    }};

bool MoveLayerEntities(const CString& fromLayer, const CString& toLayer) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return false;
  Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
  if (!blocks) return false;
  // The ids are copied and the table is closed, so it is not held open while entities are changed;
  // the same is done with each record below.
  const std::vector<AcDbObjectId> records = blocks->recordIds();
  blocks.close();
  bool moved = false;
  for (AcDbObjectId recordId : records) {
    Opened<AcDbBlockTableRecord> record(recordId, AcDb::kForRead);
    if (!record) continue;
    const std::vector<AcDbObjectId> entities = record->entityIds();
    record.close();
    for (AcDbObjectId id : entities) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      if (!entity || M_GetEntLayer(entity.get()).CompareNoCase(fromLayer) != 0) continue;
      // The read-open must end before the write-open, which fails while the entity is still open
      // for reading. Entities on other layers are never opened for writing.
      entity.close();
      Opened<AcDbEntity> writable(id, AcDb::kForWrite);
      if (writable && writable->setLayer(toLayer) == Acad::eOk) moved = true;
    }
  }
  return moved;
}

BOOL CMergeLayer::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kFromLayer, from_);
  DDX_Control(&bind, kToLayer, to_);
  FillLayerCombos();
  return CDialog::OnInitDialog();
}

// Also runs after a merge, so both boxes are emptied first to avoid double names. Layer 0 is
// offered as a target but not as a source, since it cannot be purged.
void CMergeLayer::FillLayerCombos() {
  from_.ResetContent();
  to_.ResetContent();
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord* layer) {
    std::wstring name;
    layer->getName(name);
    to_.AddString(name.c_str());
    if (CString(name.c_str()).CompareNoCase(L"0") != 0) from_.AddString(name.c_str());
  });
}

// A refused purge leaves the layer; the merge of its entities stands and is reported all the
// same.
void CMergeLayer::OnOK() {
  // The boxes accept typed text, so the names are read from the edit field rather than from a list
  // selection.
  const CString fromLayer = from_.GetWindowText();
  const CString toLayer = to_.GetWindowText();
  if (!MoveLayerEntities(fromLayer, toLayer)) return;
  {
    plandb::SavedModes modes;
    // PURGE reads the name as a wildcard pattern. Unescaped, "A#1" would also match a layer "A21",
    // because # stands for a digit.
    const std::wstring name = pxaEscapeWildcards(fromLayer.GetString());
    // The last answer, "n", declines the confirmation of each name.
    acedCommand(RTSTR, L"_.purge", RTSTR, L"la", RTSTR, name.c_str(), RTSTR, L"n", RTNONE);
  }
  FillLayerCombos();
  from_.SetWindowText(L"");
  AfxMessageBox(L"合并成功!");
}

}  // namespace layer
