/*
 * Turns plain values and the names of opened records into the texts a listing shows, with the
 * number of decimals fixed by the format strings.
 */
#include "plandb/helpers/filing/list_texts.h"

#include "host/db/material.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"

namespace plandb::filing {

CString quoted(const CString& text) { return CString(L"\"") + text + CString(L"\""); }

CString real2(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

CString real3(double value) {
  CString text;
  // Rounds to three places and keeps trailing zeros: 2.5 gives 2.500 and 1234.5678 gives 1234.568.
  text.Format(L"%.3f", value);
  return text;
}

CString integer(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

CString yesNo(int flag) { return CString(flag ? L"是" : L"否"); }

CString pointText(const AcGePoint3d& p) {
  CString text;
  text.Format(L"%.3f,%.3f,%.3f", p.x, p.y, p.z);
  return text;
}

CString quotedRecordName(AcDbObjectId id) {
  Opened<AcDbSymbolTableRecord> record(id, AcDb::kForRead);
  std::wstring name;
  if (record) record->getName(name);
  return quoted(CString(name.c_str()));
}

CString quotedMaterialName(AcDbObjectId id) {
  Opened<AcDbMaterial> material(id, AcDb::kForRead);
  // Null stands both for a material that did not open and for one whose name is null; either ends
  // as empty quotes.
  const wchar_t* name = material ? material->name() : nullptr;
  return quoted(CString(name ? name : L""));
}

}  // namespace plandb::filing
