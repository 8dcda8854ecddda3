#include "pipeline/common/pipe_ids.h"

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/working_database.h"

namespace pipeline {
namespace {

template <class Pipe>
int opensAs(AcDbObjectId id) {
  Opened<Pipe> pipe(id, AcDb::kForRead);
  return pipe ? 1 : 0;
}

}  // namespace

int M_IsDrainId(AcDbObjectId id) { return opensAs<AcdbPxaxgDrain>(id); }
int M_IsRainId(AcDbObjectId id) { return opensAs<AcdbPxaxgRain>(id); }
int M_IsSewageId(AcDbObjectId id) { return opensAs<AcdbPxaxgSewage>(id); }
int M_IsSupwtId(AcDbObjectId id) { return opensAs<AcdbPxaxgSupwt>(id); }

int M_LoadSysLinetype(const CString& name, AcDbObjectId& id) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db || name.IsEmpty()) return 0;
  CString folder;
  // A name the drawing has already is refused by the load; the look-up below settles it.
  if (M_GetPxaSysDir(folder))
    db->loadLineTypeFile(name.GetString(), (folder + L"acadiso.lin").GetString());
  AcDbLinetypeTable* opened = nullptr;
  if (db->getLinetypeTable(opened, AcDb::kForRead) != Acad::eOk) return 0;
  Opened<AcDbLinetypeTable> table(opened);
  return table && table->getAt(name.GetString(), id) == Acad::eOk ? 1 : 0;
}

}  // namespace pipeline
