// The sample sports grounds: a basketball and a badminton court side by side, turned and raised,
// and a football field, a tennis and a volleyball court beyond them, each with its materials
// and cost.
#pragma once

#include "host/db/database.h"

namespace courts_sample {

// Appends the five to model space of the working drawing.
void addAll(AcDbDatabase& db);

}  // namespace courts_sample
