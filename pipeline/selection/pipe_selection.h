// Selecting pipes by kind: each routine takes only its entity types; single 1 ends the selection
// after one pick or one window.
#pragma once

#include "host/db/objectid.h"

namespace pipeline {

// 1 when at least one accepted object was selected (its id appended), 0 on cancel or nothing.
int M_SelectDrains(int single, AcDbObjectIdArray& ids);
int M_SelectRains(int single, AcDbObjectIdArray& ids);
int M_SelectSewages(int single, AcDbObjectIdArray& ids);
int M_SelectSupwts(int single, AcDbObjectIdArray& ids);
// Pipes and lines of any kind: supply, rain, sewage, combined sewer, power and telecom.
int M_SelectPipes(int single, AcDbObjectIdArray& ids);

// Power (and street-lamp) lines, telecom lines: several at once.
int M_SelectPowers(AcDbObjectIdArray& ids);
int M_SelectTelecs(AcDbObjectIdArray& ids);

}  // namespace pipeline
