/*
 * Ties each of the four diameter commands to the shared pick loop by handing it one pipe kind's
 * settings.
 */
#include "pipeline/diameters/diameters_commands.h"
#include "pipeline/diameters/segment_diameter.h"

namespace pipeline {

void ChgDrainDia() { changeDiameters(drainDiameters()); }
void ChgRainDia() { changeDiameters(rainDiameters()); }
void ChgSewgDia() { changeDiameters(sewageDiameters()); }
void ChgSupwtDia() { changeDiameters(supplyDiameters()); }

}  // namespace pipeline
