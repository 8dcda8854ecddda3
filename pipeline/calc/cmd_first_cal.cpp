#include "pipeline/calc/calc_commands.h"
#include "pipeline/calc/network_design.h"
#include "pipeline/common/opened_run.h"
#include "pipeline/selection/pipe_selection.h"
#include "plandb/entities/pipes/pipes.h"

namespace pipeline {
namespace {

// Each selected pipe that opens for write as the class is designed by the call.
template <class Pipe, class Design>
void designSelected(int (*select)(int, AcDbObjectIdArray&), Design design) {
  AcDbObjectIdArray ids;
  if (!select(0, ids)) return;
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
  designSelected<AcdbPxaxgSupwt>(&M_SelectSupwts,
                                 [](AcdbPxaxgSupwt& p) { p.M_Calculate(AcGePoint2dArray()); });
}

}  // namespace pipeline
