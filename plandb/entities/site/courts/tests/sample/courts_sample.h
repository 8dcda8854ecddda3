// The sample sports grounds: a basketball and a badminton court side by side, turned and raised,
// and a football field, a tennis and a volleyball court beyond them, each with its materials
// and cost; beside them steps with two bends and landings, and two car parks.
#pragma once

#include "host/db/database.h"

namespace courts_sample {

// Appends the five grounds, the steps and the car parks to model space of the working drawing.
void addAll(AcDbDatabase& db);

}  // namespace courts_sample
