/*
 * Builds a filter list from the codes and texts, runs it over the whole drawing and turns the
 * resulting selection set into object ids. The caller's array is only added to. A search that does
 * not end in RTNORM gives false before any id is read.
 */
#include "gisexport/common/filtered_selection.h"

#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/xdata.h"

namespace gisexport {

bool SelectFilteredEntities(const AcGeIntArray& codes, const CStringArray& texts,
                            AcDbObjectIdArray& ids) {
  ResbufChain filter(M_BuildList(codes, texts));
  if (!filter) return false;
  SelectionSetGuard set;
  const int status = acedSSGet(L"X", nullptr, nullptr, filter.get(), set.name());
  filter.reset();
  if (status != RTNORM) return false;
  Adesk::Int32 count = 0;
  acedSSLength(set.name(), &count);
  // Tracks this call alone, since ids may already hold entries from earlier calls.
  bool appended = false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name entity;
    AcDbObjectId id;
    if (acedSSName(set.name(), i, entity) != RTNORM) continue;
    if (acdbGetObjectId(id, entity) != Acad::eOk) continue;
    ids.append(id);
    appended = true;
  }
  return appended;
}

}  // namespace gisexport
