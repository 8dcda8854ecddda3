// What a street block carries that the street-block dialog shows and sets, and the helpers that
// make, find and link street blocks.
#pragma once

#include "host/base/cstring.h"
#include "host/db/adesk.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "rgix/parcels/street_blocks/street_blocks_memory.h"

class AcdbPxaMLand;

namespace rgix {

// The remembered values, and those each dialog starts afresh.
struct StreetBlockValues : StreetBlockDialogMemory {
  CString pattern = L"NET";
  double patScale = 500, patAngle = 0, blockScale = 3.5;
  int showPattern = 0, showSolid = 0, showOutline = 1, showBlock = 1;
};

// The values remembered for the whole module, and back.
StreetBlockValues moduleStreetBlockValues();
void keepStreetBlockValues(const StreetBlockValues& values);

// Number, code, ranges, colour, switches, pattern and scales of a street block, and back.
void readStreetBlock(const AcdbPxaMLand& block, StreetBlockValues& values);
void writeStreetBlock(AcdbPxaMLand& block, const StreetBlockValues& values);

// The number after `number`: "A-09" gives "A-10", "A5" "A06", "AB" "AB01"; one character stays.
CString nextStreetBlockNumber(const CString& number);

// Makes a street block of the outline (one bulge per vertex, at least three vertices) with the
// values, on the layer of "DY-LAND" with the index block "街区指标"; 1 when appended.
int createStreetBlock(AcGePoint2dArray points, AcGeDoubleArray bulges,
                      const StreetBlockValues& values);

// One street block ("\n选定的对象不是街区地块对象(PXAMLAND)!" when none is picked), several, or
// every street block of the drawing ("\n图中没有街区地块!" when there is none); 1 with ids.
int selectOneStreetBlock(AcDbObjectId& id);
int selectStreetBlocks(AcDbObjectIdArray& ids);
int selectAllStreetBlocks(AcDbObjectIdArray& ids);

// Gives every street block the parcels whose code position lies strictly inside its outline
// (arcs at a step of 1), in the parcels' order, and recomputes its ranges.
void linkStreetBlocks(const AcDbObjectIdArray& blocks, const AcDbObjectIdArray& lands);

}  // namespace rgix
