/*
 * Binds each command to its pipe kind: the Get commands pass a selection function to
 * setGroundFromTerrain, and the Chg commands pass a HeightKind to changeBottomElevations, which
 * asks for the mode.
 */
#include "pipeline/elevations/elevations_commands.h"
#include "pipeline/elevations/run_elevations.h"
#include "pipeline/selection/pipe_selection.h"

namespace pipeline {

void GetDrainElev() { setGroundFromTerrain(&M_SelectDrains); }
void GetRainElev() { setGroundFromTerrain(&M_SelectRains); }
void GetSewgElev() { setGroundFromTerrain(&M_SelectSewages); }
void GetSupwtElev() { setGroundFromTerrain(&M_SelectSupwts); }
void ChgDrainHgt() { changeBottomElevations(drainHeights()); }
void ChgRainHgt() { changeBottomElevations(rainHeights()); }
void ChgSewgHgt() { changeBottomElevations(sewageHeights()); }

}  // namespace pipeline
