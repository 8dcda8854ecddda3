#include "host/db/opened.h"
#include "host/rx/print.h"
#include "pipeline/selection/pipe_selection.h"
#include "pipeline/selection/profile_place.h"
#include "pipeline/selection/selection_commands.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/command_input.h"

namespace pipeline {
namespace {

// A profile switched on where it would lie over the rest of the drawing goes below it; the
// planner is told where.
void switchOn(plandb::PipeRun& pipe, int answer) {
  AcDbExtents plan;
  pipe.getGeomExtents(plan);
  pipe.setViewsectflg(answer);
  if (!placeProfileClear(pipe, plan)) return;
  const AcDbExtents profile = pipe.profileExtents();
  acutPrintf(L"\n纵断面图放在图形下方，左下角在(%.2f,%.2f)。", profile.minPoint().x,
             profile.minPoint().y);
}

// A pipe that does not open as the kind is passed over; a cancelled answer leaves that pipe.
template <class Pipe>
void switchProfiles(int (*select)(int, AcDbObjectIdArray&)) {
  AcDbObjectIdArray ids;
  if (!select(0, ids)) return;
  for (int i = 0; i < ids.length(); ++i) {
    Opened<Pipe> pipe(ids[i], AcDb::kForWrite);
    if (!pipe) continue;
    int shown = 0;
    pipe->viewsectflg(shown);
    int answer = shown == 0 ? 1 : 0;
    if (!M_GetInt(kShowProfile, answer, answer, 0)) continue;
    if (shown == 0 && answer != 0)
      switchOn(*pipe.get(), answer);
    else
      pipe->setViewsectflg(answer);
  }
}

}  // namespace

void ViewDrainSect() { switchProfiles<AcdbPxaxgDrain>(&M_SelectDrains); }
void ViewRainSect() { switchProfiles<AcdbPxaxgRain>(&M_SelectRains); }
void ViewSewgSect() { switchProfiles<AcdbPxaxgSewage>(&M_SelectSewages); }
void ViewSupwtSect() { switchProfiles<AcdbPxaxgSupwt>(&M_SelectSupwts); }

}  // namespace pipeline
