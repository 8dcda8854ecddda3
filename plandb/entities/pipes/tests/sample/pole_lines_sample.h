// Three sample lines: 城东线, a 10 kV power line on five poles with its labels and corridor;
// 路灯线, a street-lamp cable laid 0.8 deep; 电讯一, a telecom line of six duct holes with its
// microwave channel, shown as its longitudinal profile.
#pragma once

#include "host/db/database.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"

namespace pole_lines_sample {

// Each new, not in a drawing.
AcdbPxaxgPower* powerLine();
AcdbPxaxgPower* lampCable();
AcdbPxaxgTelec* telecomLine();

// Appends the three to model space.
void addAll(AcDbDatabase& db);

}  // namespace pole_lines_sample
