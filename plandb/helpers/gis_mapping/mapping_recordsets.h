// The recordsets on the two tables of the mapping database gisdata.mdb: [layer], one row per
// layer mapping, and [field], one row per field mapping of a layer mapping.
#pragma once

#include "host/office/database.h"
#include "host/office/recordset.h"

namespace plandb {

class CLayerListSet : public CRecordset {
 public:
  explicit CLayerListSet(CDatabase* database = nullptr);

  LONG m_ID = 0;
  CString m_name;
  CString m_cadlayernm;
  CString m_cadseltype;  // caption of the CAD object type, shown only
  CString m_cadouttype;  // key of the CAD object type, used for selecting
  CString m_gislayernm;
  CString m_gislaytype;
  CString m_aliasnm;
  double m_maxscale = 0;
  double m_minscale = 0;
  LONG m_sortnum = 0;

  CString GetDefaultConnect() override;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* fx) override;
};

class CFieldListSet : public CRecordset {
 public:
  explicit CFieldListSet(CDatabase* database = nullptr);

  LONG m_ID = 0;
  LONG m_layerId = 0;
  CString m_cadname;
  CString m_gisname;
  CString m_aliasnm;
  CString m_gistype;
  LONG m_fieldsize = 0;
  LONG m_sortnum = 0;

  CString GetDefaultConnect() override;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* fx) override;
};

// Marks the members as written, zeros and empty texts included: a new row's members start null
// and a member set to its cleared value would stay null.
template <class Set, class... Members>
void MarkFieldsWritten(Set& set, Members&... members) {
  (set.SetFieldNull(&members, FALSE), ...);
}

// The connection text of the mapping database at the path.
CString MappingConnectText(const CString& driver, const CString& path);

// Opens the database, then, when it opened, the layer recordset and after it the field recordset
// on it as dynasets. What did not open stays closed (the framework has shown why); true when all
// three are open.
bool OpenMappingRecordsets(const CString& driver, const CString& path, CDatabase& database,
                           CLayerListSet& layers, CFieldListSet& fields);

// Requeries the field recordset on the field mappings of the layer mapping, in sort order.
void RequeryLayerFields(CFieldListSet& fields, int layerId);

}  // namespace plandb
