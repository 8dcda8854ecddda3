// CSetPrmDlg's operations: add, modify, copy and delete of layer and field mappings, each
// written to the mapping database at once as one edit, whole or not at all.
#include <vector>

#include "gisexport/mapping_editor/dialogs/mapping_edit.h"
#include "gisexport/mapping_editor/dialogs/set_prm_dlg.h"

namespace gisexport {
namespace {

// The ten columns of a layer mapping other than its ID.
struct LayerMappingValues {
  // Both valuesOf overloads fill this struct by position, so a change in the order of the members
  // must be made in their lists too.
  CString name, cadLayer, objectType, objectKey, gisLayer, layerKind, alias;
  double minScale = 2000, maxScale = 0;
  long sortNumber = 0;
};

LayerMappingValues valuesOf(const CLayerListSet& s) {
  return {s.m_name,       s.m_cadlayernm, s.m_cadseltype, s.m_cadouttype, s.m_gislayernm,
          s.m_gislaytype, s.m_aliasnm,    s.m_minscale,   s.m_maxscale,   s.m_sortnum};
}

LayerMappingValues valuesOf(const CSetLayerDlg& d) {
  return {d.m_name,      d.m_cadLayer, d.m_objectType, d.m_objectKey, d.m_gisLayer,
          d.m_layerKind, d.m_alias,    d.m_minScale,   d.m_maxScale,  d.m_sortNumber};
}

void writeValues(CLayerListSet& s, const LayerMappingValues& v) {
  s.m_name = v.name;
  s.m_cadlayernm = v.cadLayer;
  s.m_cadseltype = v.objectType;
  s.m_cadouttype = v.objectKey;
  s.m_gislayernm = v.gisLayer;
  s.m_gislaytype = v.layerKind;
  s.m_aliasnm = v.alias;
  s.m_minscale = v.minScale;
  s.m_maxscale = v.maxScale;
  s.m_sortnum = v.sortNumber;
  // The list has to name each member assigned above, so a new column needs an entry in both
  // places. The ID is neither assigned nor marked.
  MarkFieldsWritten(s, s.m_name, s.m_cadlayernm, s.m_cadseltype, s.m_cadouttype, s.m_gislayernm,
                    s.m_gislaytype, s.m_aliasnm, s.m_minscale, s.m_maxscale, s.m_sortnum);
}

// The values without a control are loaded as well, because a modify writes all ten columns back
// and would otherwise replace them with the editor's defaults.
void loadEditor(CSetLayerDlg& d, const LayerMappingValues& v) {
  d.m_name = v.name;
  d.m_cadLayer = v.cadLayer;
  d.m_objectType = v.objectType;
  d.m_objectKey = v.objectKey;
  d.m_gisLayer = v.gisLayer;
  d.m_layerKind = v.layerKind;
  d.m_alias = v.alias;
  d.m_minScale = v.minScale;
  d.m_maxScale = v.maxScale;
  d.m_sortNumber = v.sortNumber;
}

// The six columns of a field mapping other than its ID and layer.
struct FieldMappingValues {
  CString cadName, gisName, alias, type;
  long size = 0, sortNumber = 0;
};

FieldMappingValues valuesOf(const CFieldListSet& s) {
  return {s.m_cadname, s.m_gisname, s.m_aliasnm, s.m_gistype, s.m_fieldsize, s.m_sortnum};
}

FieldMappingValues valuesOf(const CSetFieldDlg& d) {
  return {d.m_cadName, d.m_gisName, d.m_alias, d.m_type, d.m_size, d.m_sortNumber};
}

// The layer ID is a separate argument because a copied field keeps its six values but goes under
// another layer mapping.
void writeValues(CFieldListSet& s, long layerId, const FieldMappingValues& v) {
  s.m_layerId = layerId;
  s.m_cadname = v.cadName;
  s.m_gisname = v.gisName;
  s.m_aliasnm = v.alias;
  s.m_gistype = v.type;
  s.m_fieldsize = v.size;
  s.m_sortnum = v.sortNumber;
  MarkFieldsWritten(s, s.m_layerId, s.m_cadname, s.m_gisname, s.m_aliasnm, s.m_gistype,
                    s.m_fieldsize, s.m_sortnum);
}

// Each write answers whether the database took it.
bool appendLayerMapping(CLayerListSet& s, const LayerMappingValues& v) {
  // The values are a separate copy, so resetting the recordset's fields does not disturb them,
  // even when they were read from this same recordset.
  s.SetFieldNull(nullptr);
  s.AddNew();
  writeValues(s, v);
  return s.Update() != FALSE;
}

bool appendFieldMapping(CFieldListSet& s, long layerId, const FieldMappingValues& v) {
  s.SetFieldNull(nullptr);
  s.AddNew();
  writeValues(s, layerId, v);
  return s.Update() != FALSE;
}

// Acts on the row the recordset stands on, so the caller has to position it first.
bool deleteCurrent(CRecordset& s) {
  s.Delete();
  return s.IsDeleted() != FALSE;
}

}  // namespace

// Searches for the row whose ID is m_layerId. On true the recordset stands on that row, and the
// callers read, edit or delete it there; after a search without a match it stands past the last
// row.
bool CSetPrmDlg::toCurrentLayer() {
  if (!m_layerSet.IsOpen() || m_layerSet.GetRecordCount() <= 0) return false;
  for (m_layerSet.MoveFirst(); !m_layerSet.IsEOF(); m_layerSet.MoveNext())
    if (m_layerSet.m_ID == m_layerId) return true;
  return false;
}

// m_fieldId can outlast its row, for instance after a delete. The search then fails and the
// callers leave the database alone.
bool CSetPrmDlg::toCurrentField() {
  if (!m_fieldSet.IsOpen() || m_fieldSet.GetRecordCount() <= 0) return false;
  for (m_fieldSet.MoveFirst(); !m_fieldSet.IsEOF(); m_fieldSet.MoveNext())
    if (m_fieldSet.m_ID == m_fieldId) return true;
  return false;
}

void CSetPrmDlg::OnAddLayer() {
  CSetLayerDlg editor(this);
  editor.m_title = L"添加输出参数";
  // The dialog has closed before the edit begins, so the write lock is not held while the user
  // types.
  if (editor.DoModal() == IDOK && m_layerSet.IsOpen() && m_layerSet.CanAppend())
    EditMappings(m_database, [&] { return appendLayerMapping(m_layerSet, valuesOf(editor)); });
  FillLayerList();
}

void CSetPrmDlg::OnModifyLayer() {
  if (!m_layerSet.IsOpen() || m_layerSet.GetRecordCount() <= 0) return;
  if (toCurrentLayer()) {
    CSetLayerDlg editor(this);
    loadEditor(editor, valuesOf(m_layerSet));
    editor.m_title = L"修改输出参数";
    if (editor.DoModal() == IDOK && m_layerSet.CanUpdate()) {
      EditMappings(m_database, [&] {
        // Edit takes the row toCurrentLayer found, so nothing between the two may move the
        // recordset.
        m_layerSet.Edit();
        writeValues(m_layerSet, valuesOf(editor));
        return m_layerSet.Update() != FALSE;
      });
    }
  }
  FillLayerList();
}

void CSetPrmDlg::OnCopyLayer() {
  if (!toCurrentLayer() || !m_layerSet.CanAppend()) return;
  EditMappings(m_database, [&] {
    // valuesOf copies the source row before the append resets the fields. The append has to come
    // first, since copyFieldMappings looks up the new row's ID in the table.
    return appendLayerMapping(m_layerSet, valuesOf(m_layerSet)) && copyFieldMappings();
  });
  FillFieldList();
  // Also puts back the sortnum order, which copyFieldMappings replaced with the order by ID.
  FillLayerList();
}

// Takes the greatest ID in the table as that of the layer mapping just appended. With IDs 3, 7 and
// 12 and a new row 13, the fields under the current layer 7 are appended again under 13. A layer
// without fields is a success, so its copy is still committed.
bool CSetPrmDlg::copyFieldMappings() {
  if (!m_layerSet.IsOpen() || !m_fieldSet.IsOpen()) return true;
  m_layerSet.m_strFilter = L"";
  m_layerSet.m_strSort = L"ID asc";
  m_layerSet.Requery();
  if (m_layerSet.GetRecordCount() <= 0) return true;
  m_layerSet.MoveLast();
  const long newId = m_layerSet.m_ID;
  if (m_fieldSet.GetRecordCount() <= 0) return true;
  // Collected before the first append, because the appends work on the same recordset as this loop
  // and would disturb its position.
  std::vector<FieldMappingValues> copied;
  for (m_fieldSet.MoveFirst(); !m_fieldSet.IsEOF(); m_fieldSet.MoveNext())
    if (m_fieldSet.m_layerId == m_layerId) copied.push_back(valuesOf(m_fieldSet));
  // A refused append fails the whole edit, which takes back the new layer row too.
  for (const FieldMappingValues& values : copied)
    if (m_fieldSet.CanAppend() && !appendFieldMapping(m_fieldSet, newId, values)) return false;
  return true;
}

void CSetPrmDlg::OnDeleteLayer() {
  if (!m_layerSet.IsOpen() || m_layerSet.GetRecordCount() <= 0) return;
  EditMappings(m_database, [&] {
    // Only a refused delete stops the edit here. When no row holds m_layerId, the field mappings
    // under that ID are still removed.
    if (toCurrentLayer() && m_layerSet.CanUpdate() && !deleteCurrent(m_layerSet)) return false;
    return deleteFieldMappingsOf(m_layerId);
  });
  FillFieldList();
  FillLayerList();
}

// Reaches only the rows of the last field query; the ID test leaves those of other layers alone.
// Having nothing to delete counts as success, so the layer's own delete is committed.
bool CSetPrmDlg::deleteFieldMappingsOf(int layerId) {
  if (!m_fieldSet.IsOpen() || m_fieldSet.GetRecordCount() <= 0) return true;
  for (m_fieldSet.MoveFirst(); !m_fieldSet.IsEOF(); m_fieldSet.MoveNext())
    if (m_fieldSet.m_layerId == layerId && m_fieldSet.CanUpdate() && !deleteCurrent(m_fieldSet))
      return false;
  return true;
}

void CSetPrmDlg::OnAddField() {
  CSetFieldDlg editor(this);
  editor.m_title = L"添加字段";
  // Proposes the place after the existing fields: with three fields numbered 0, 1 and 2 the new
  // one gets 3.
  editor.m_sortNumber = m_fieldList.GetItemCount();
  // Column 2 of the field list holds the GIS field name, so this index depends on the order in
  // kFieldMappingColumns.
  for (int row = 0; row < m_fieldList.GetItemCount(); ++row)
    editor.m_takenNames.Add(m_fieldList.GetItemText(row, 2));
  if (editor.DoModal() != IDOK || !m_fieldSet.IsOpen() || !m_fieldSet.CanAppend()) return;
  EditMappings(m_database,
               [&] { return appendFieldMapping(m_fieldSet, m_layerId, valuesOf(editor)); });
  FillFieldList();
}

void CSetPrmDlg::OnModifyField() {
  if (!m_fieldSet.IsOpen() || m_fieldSet.GetRecordCount() <= 0) return;
  CSetFieldDlg editor(this);
  int position = 0;
  // The position runs in step with the index in m_takenNames. If the third row is the one being
  // modified, m_excluded becomes 2 and the field may keep its own name.
  for (m_fieldSet.MoveFirst(); !m_fieldSet.IsEOF(); m_fieldSet.MoveNext(), ++position) {
    editor.m_takenNames.Add(m_fieldSet.m_gisname);
    if (m_fieldSet.m_ID == m_fieldId) editor.m_excluded = position;
  }
  // The loop above has left the recordset past its end, so the row is looked up again before its
  // values are read.
  if (!toCurrentField()) return;
  const FieldMappingValues stored = valuesOf(m_fieldSet);
  editor.m_cadName = stored.cadName;
  editor.m_gisName = stored.gisName;
  editor.m_alias = stored.alias;
  editor.m_type = stored.type;
  editor.m_size = int(stored.size);
  editor.m_sortNumber = int(stored.sortNumber);
  editor.m_title = L"修改字段";
  if (editor.DoModal() != IDOK || !m_fieldSet.CanUpdate()) return;
  EditMappings(m_database, [&] {
    m_fieldSet.Edit();
    // Passing the row's own layer ID keeps the field under its layer mapping.
    writeValues(m_fieldSet, m_fieldSet.m_layerId, valuesOf(editor));
    return m_fieldSet.Update() != FALSE;
  });
  FillFieldList();
}

void CSetPrmDlg::OnDeleteField() {
  if (!toCurrentField() || !m_fieldSet.CanUpdate()) return;
  EditMappings(m_database, [&] { return deleteCurrent(m_fieldSet); });
  FillFieldList();
}

}  // namespace gisexport
