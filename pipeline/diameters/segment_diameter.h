// Changing the diameter of one segment of a run picked by its diameter label.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace pipeline {

// What differs between the four diameter commands.
struct DiameterKind {
  const wchar_t* prompt;
  const wchar_t* wrongPick;
  int kindCode;      // of the pipe dialogs
  int diameterCode;  // well-data code of the segment's diameter
  int (*isKind)(AcDbObjectId);
};

// Rows by command: combined sewer, rain, sewage, supply.
const DiameterKind& drainDiameters();
const DiameterKind& rainDiameters();
const DiameterKind& sewageDiameters();
const DiameterKind& supplyDiameters();

// One pick: a diameter label (marker 100 to 999) of a run of the kind offers CChgDiaDlg and
// stores the diameter chosen on OK; any other pick prints the kind's wrong-pick text. A run that
// does not open for write is passed over.
void changeSegmentDiameter(const DiameterKind& kind, AcDbObjectId id, int marker);

// Picks and changes until the pick returns nothing.
void changeDiameters(const DiameterKind& kind);

}  // namespace pipeline
