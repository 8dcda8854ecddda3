#include "pipeline/calc/calc_commands.h"
#include "pipeline/calc/network_design.h"
#include "pipeline/common/opened_run.h"
#include "pipeline/materials/pipe_mat_table.h"
#include "pipeline/selection/pipe_selection.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/failures.h"

namespace pipeline {
namespace {

// Why a run has no diameters to choose from: the catalogue was missing or damaged when it was
// drawn, or its material had none.
CString noDiameters() {
  PipeMatTable table;
  const plandb::ParameterFileRead read = LoadPipeMatTable(table);
  const CString done = L"; nothing was designed";
  if (read.missing())
    return M_FileReason(pipeMatPath(), L"missing, so a selected run has no diameters to choose "
                                       L"from" + done);
  if (read.damaged()) return read.why + L"; a selected run has no diameters to choose from" + done;
  return M_FileReason(pipeMatPath(), L"a selected run's material gave it no diameters to choose "
                                     L"from" + done);
}

// Whether every selected run has diameters for its design to choose from; the first that has
// none stops the command before any run changes, with the reason.
template <class Pipe>
bool everyRunHasDiameters(const AcDbObjectIdArray& ids) {
  for (AcDbObjectId id : ids) {
    OpenedRun<Pipe> pipe(id, AcDb::kForRead);
    AcGePoint3dArray list;
    if (!pipe || pipe->dialist(list) != Acad::eOk || !list.isEmpty()) continue;
    M_ReportFailure(L"", noDiameters());
    return false;
  }
  return true;
}

// Each selected pipe that opens for write as the class is designed by the call; the gravity
// kinds choose from the diameters each run carries, and stop when a run has none.
template <class Pipe, class Design>
void designSelected(int (*select)(int, AcDbObjectIdArray&), Design design, bool sized = true) {
  AcDbObjectIdArray ids;
  if (!select(0, ids)) return;
  if (sized && !everyRunHasDiameters<Pipe>(ids)) return;
  for (AcDbObjectId id : ids) {
    OpenedRun<Pipe> pipe(id, AcDb::kForWrite);
    if (pipe) design(*pipe);
  }
}

}  // namespace

void FirstDrainCal() {
  designSelected<AcdbPxaxgDrain>(&M_SelectDrains, [](AcdbPxaxgDrain& p) { p.M_Calculate(); });
}

void FirstSewgCal() {
  designSelected<AcdbPxaxgSewage>(&M_SelectSewages, [](AcdbPxaxgSewage& p) { p.M_Calculate(); });
}

void FirstRainCal() {
  const RainParmSet& set = rainParmSet();
  const AcGeDoubleArray params = rainDesignParameters(set);
  designSelected<AcdbPxaxgRain>(&M_SelectRains,
                                [&](AcdbPxaxgRain& p) { p.M_Calculate(set.formula, params); });
}

// An empty diameter-velocity list: the entity takes its own table.
void FirstSupwtCal() {
  designSelected<AcdbPxaxgSupwt>(
      &M_SelectSupwts, [](AcdbPxaxgSupwt& p) { p.M_Calculate(AcGePoint2dArray()); }, false);
}

}  // namespace pipeline
