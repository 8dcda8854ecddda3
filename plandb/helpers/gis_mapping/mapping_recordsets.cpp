/*
 * Binds the columns of the layer and field tables to recordset members and opens both tables on
 * one connection. DoFieldExchange works in both directions, filling the members when a row is
 * loaded and sending them out on Update. OpenMappingRecordsets has to succeed before
 * RequeryLayerFields, which reruns a recordset that is already open.
 */
#include "plandb/helpers/gis_mapping/mapping_recordsets.h"

namespace plandb {

CLayerListSet::CLayerListSet(CDatabase* database) : CRecordset(database) {
  // Must equal the number of RFX calls in DoFieldExchange, here 11; a column added there raises it
  // too.
  m_nFields = 11;
  m_nDefaultType = snapshot;
}

CString CLayerListSet::GetDefaultConnect() { return L"ODBC;DSN=gisdata"; }
CString CLayerListSet::GetDefaultSQL() { return L"[layer]"; }

void CLayerListSet::DoFieldExchange(CFieldExchange* fx) {
  RFX_Long(fx, L"[ID]", m_ID);
  RFX_Text(fx, L"[name]", m_name);
  RFX_Text(fx, L"[cadlayernm]", m_cadlayernm);
  RFX_Text(fx, L"[cadseltype]", m_cadseltype);
  RFX_Text(fx, L"[cadouttype]", m_cadouttype);
  RFX_Text(fx, L"[gislayernm]", m_gislayernm);
  RFX_Text(fx, L"[gislaytype]", m_gislaytype);
  RFX_Text(fx, L"[aliasnm]", m_aliasnm);
  RFX_Double(fx, L"[minscale]", m_minscale);
  RFX_Double(fx, L"[maxscale]", m_maxscale);
  RFX_Long(fx, L"[sortnum]", m_sortnum);
}

CFieldListSet::CFieldListSet(CDatabase* database) : CRecordset(database) {
  // Counts the eight RFX calls below, ID included.
  m_nFields = 8;
  m_nDefaultType = snapshot;
}

CString CFieldListSet::GetDefaultConnect() { return L"ODBC;DSN=gisdata"; }
CString CFieldListSet::GetDefaultSQL() { return L"[field]"; }

void CFieldListSet::DoFieldExchange(CFieldExchange* fx) {
  RFX_Long(fx, L"[ID]", m_ID);
  RFX_Long(fx, L"[layerId]", m_layerId);
  RFX_Text(fx, L"[cadname]", m_cadname);
  RFX_Text(fx, L"[gisname]", m_gisname);
  RFX_Text(fx, L"[aliasnm]", m_aliasnm);
  RFX_Text(fx, L"[gistype]", m_gistype);
  RFX_Long(fx, L"[fieldsize]", m_fieldsize);
  RFX_Long(fx, L"[sortnum]", m_sortnum);
}

CString MappingConnectText(const CString& driver, const CString& path) {
  CString text;
  text.Format(L"DRIVER={%s};DSN='';READONLY=FALSE;DBQ=%s", driver, path);
  return text;
}

bool OpenMappingRecordsets(const CString& driver, const CString& path, CDatabase& database,
                           CLayerListSet& layers, CFieldListSet& fields) {
  if (!database.OpenEx(MappingConnectText(driver, path), 0)) return false;
  // With its database set, a recordset uses this connection and not the DSN from
  // GetDefaultConnect.
  layers.m_pDatabase = &database;
  fields.m_pDatabase = &database;
  if (!layers.Open(CRecordset::dynaset, L"SELECT * FROM layer")) return false;
  return fields.Open(CRecordset::dynaset, L"SELECT * FROM field");
}

void RequeryLayerFields(CFieldListSet& fields, int layerId) {
  // Layer 7 gives the filter `layerId=7`; filter and sort take effect at the Requery.
  fields.m_strFilter.Format(L"layerId=%d", layerId);
  fields.m_strSort = L"sortnum asc";
  fields.Requery();
}

}  // namespace plandb
