/*
 * Empties a layer and then removes it from the drawing, driven by a dialog. OnInitDialog fills the
 * combo box from the layer table of the working database; OnOK reads the name into m_layerName and
 * passes it to moveLayerContents, purgeLayer and layerExists, in that order. The move has to come
 * before the purge, which spares a layer that entities still refer to. Ids are gathered while the
 * tables and block records are open for reading, and entities are opened for writing once those
 * are closed.
 */
#include "pxa/checks/layer_tools/del_layer_dlg.h"

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/working_database.h"

namespace pxa {
namespace {

constexpr const wchar_t* kLayerZero = L"0";

void moveToLayerZero(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (entity) entity->setLayer(kLayerZero);
}

void moveEntity(AcDbObjectId id, const CString& name) {
  std::vector<AcDbObjectId> attributes;
  {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // The layer is compared again on the opened entity because moveLayerContents passes the ids of
    // all layers; letter case is ignored, as in the layer table.
    if (!entity || M_GetEntLayer(entity.get()).CompareNoCase(name) != 0) return;
    entity->setLayer(kLayerZero);
    auto* reference = AcDbBlockReference::cast(entity.get());
    if (!reference) return;
    AcDbObjectIterator* it = reference->attributeIterator();
    for (; it && !it->done(); it->step()) attributes.push_back(it->objectId());
    delete it;
  }
  // Attributes are separate objects with layers of their own. They follow the reference whatever
  // layer they were on, and are opened only after the reference is closed.
  for (AcDbObjectId attribute : attributes) moveToLayerZero(attribute);
}

}  // namespace

const DialogTemplate CDelLayer::kTemplate{
    121,
    L"清除图层",
    {
        {IDC_STATIC, ControlKind::GroupBox, L"", 0, {}, {LayoutHint::kNewRow}},
        {IDC_STATIC, ControlKind::Static, L"选择图层名称:", 0, {}, {LayoutHint::kNewRow}},
        {kLayerName, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT, {}, {LayoutHint::kSameRow, 20}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CDelLayer::CDelLayer(CWnd* parent) : CDialog(kTemplate, parent) {}

void CDelLayer::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kLayerName, m_layers);
  DDX_CBString(pDX, kLayerName, m_layerName);
}

BOOL CDelLayer::OnInitDialog() {
  // The base call runs the data exchange that binds m_layers to its control, so the list can be
  // filled only after it.
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  fillLayerList();
  return TRUE;
}

void CDelLayer::fillLayerList() {
  m_layers.ResetContent();
  Opened<AcDbLayerTable> table(plandb::workingDatabase()->layerTableId(), AcDb::kForRead);
  if (!table) return;
  for (AcDbObjectId id : table->recordIds()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    const wchar_t* name = nullptr;
    if (!layer || layer->isErased() || layer->getName(name) != Acad::eOk) continue;
    if (CString(name).CompareNoCase(kLayerZero) != 0) m_layers.AddString(name);
  }
}

void CDelLayer::moveLayerContents(const CString& name) {
  std::vector<AcDbObjectId> entities;
  {
    Opened<AcDbBlockTable> blocks(plandb::workingDatabase()->blockTableId(), AcDb::kForRead);
    if (!blocks) return;
    for (AcDbObjectId blockId : blocks->recordIds()) {
      Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
      if (!block) continue;
      // Copied out here because the record, and with it the list of its entities, is open only for
      // this pass.
      entities.insert(entities.end(), block->entityIds().begin(), block->entityIds().end());
    }
  }
  for (AcDbObjectId id : entities) moveEntity(id, name);
}

void CDelLayer::purgeLayer(const CString& name) {
  AcDbDatabase* db = plandb::workingDatabase();
  AcDbObjectId id;
  {
    Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
    if (!table || table->getAt(name.GetString(), id) != Acad::eOk) return;
  }
  AcDbObjectIdArray ids;
  ids.append(id);
  // purge takes out of the array the ids that are still referenced, so an empty array means that
  // the layer must stay.
  if (db->purge(ids) != Acad::eOk || ids.isEmpty()) return;
  Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
  if (layer) layer->erase();
}

int CDelLayer::layerExists(const CString& name) {
  Opened<AcDbLayerTable> table(plandb::workingDatabase()->layerTableId(), AcDb::kForRead);
  return table && table->has(name.GetString()) ? 1 : 0;
}

void CDelLayer::OnOK() {
  UpdateData(TRUE);
  moveLayerContents(m_layerName);
  purgeLayer(m_layerName);
  m_layers.ResetContent();
  // purgeLayer reports nothing, so the outcome is read back from the layer table; on failure the
  // dialog stays open.
  if (layerExists(m_layerName)) {
    MessageBox(L"删除失败!");
    return;
  }
  MessageBox(L"已成功删除!");
  EndDialog(IDOK);
}

}  // namespace pxa
