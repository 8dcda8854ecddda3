// The elevation operations of one pipe kind as the commands run them.
#pragma once

#include "host/db/objectid.h"

namespace pipeline {

// What differs between the gravity kinds.
struct HeightKind {
  int memory;  // index into ElevationsMemory::kinds
  const wchar_t* segmentPrompt;
  const wchar_t* segmentWrongPick;
  const wchar_t* wellWrongPick;
  int (*isKind)(AcDbObjectId);
  int (*select)(int, AcDbObjectIdArray&);
};

const HeightKind& drainHeights();
const HeightKind& rainHeights();
const HeightKind& sewageHeights();

// Ground elevations of the selected runs' wells from the terrain points (-1 outside them).
void setGroundFromTerrain(int (*select)(int, AcDbObjectIdArray&));

// The mode prompt, then one of the four operations.
void changeBottomElevations(const HeightKind& kind);

// One pick of the by-well and by-segment modes; a wrong one prints the kind's text.
void changeAtWell(const HeightKind& kind, AcDbObjectId id, int marker);
void changeAtSegment(const HeightKind& kind, AcDbObjectId id, int marker);

}  // namespace pipeline
