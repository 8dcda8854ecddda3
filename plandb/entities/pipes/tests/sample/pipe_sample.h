// Sample pipe runs made the way the pipeline module makes them: text height, wells from points,
// diameter list, diameters, switches and texts, in that order. W1, a combined run of three
// wells; S1, a sewage run of four; Y1, a rainwater run of three; J1, a supply run of three.
#pragma once

#include "host/db/database.h"
#include "plandb/entities/pipes/pipes.h"

namespace pipe_sample {

AcdbPxaxgDrain* drainRun();
AcdbPxaxgSewage* sewageRun();
AcdbPxaxgRain* rainRun();
AcdbPxaxgSupwt* supwtRun();

// A straight run of n wells from (x, y) eastward, `step` apart, the ground falling 0.1 a well.
AcGePoint3dArray eastward(int n, double x = 0, double y = 0, double step = 30);

// Appends the four to model space.
void addAll(AcDbDatabase& db);

}  // namespace pipe_sample
