/*
 * Tells which pipe class an id belongs to by trying to open it as that class, and loads linetypes
 * for commands, printing the failure before handing it back.
 */
#include "pipeline/common/pipe_ids.h"

#include "host/db/opened.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"

namespace pipeline {
namespace {

template <class Pipe>
int opensAs(AcDbObjectId id) {
  // The open ends with this scope, so a caller may open the same id for write straight after the
  // test.
  Opened<Pipe> pipe(id, AcDb::kForRead);
  return pipe ? 1 : 0;
}

}  // namespace

int M_IsDrainId(AcDbObjectId id) { return opensAs<AcdbPxaxgDrain>(id); }
int M_IsRainId(AcDbObjectId id) { return opensAs<AcdbPxaxgRain>(id); }
int M_IsSewageId(AcDbObjectId id) { return opensAs<AcdbPxaxgSewage>(id); }
int M_IsSupwtId(AcDbObjectId id) { return opensAs<AcdbPxaxgSupwt>(id); }

bool loadCommandLinetype(const CString& name, AcDbObjectId& id) {
  CString why;
  if (M_LoadSysLinetype(name, id, &why)) return true;
  M_ReportFailure(L"\n线型" + name + L"无法加载, 命令结束!", why);
  return false;
}

}  // namespace pipeline
