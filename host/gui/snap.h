// Object snaps under the cursor: the points the entities near it offer for the modes OSMODE
// turns on. One small adapter, to give way to the editor's snap engine.
#pragma once

#include <vector>

#include "host/db/dbdefs.h"
#include "host/ge/point3d.h"

class AcDbDatabase;

// OSMODE bits.
enum : int {
  kSnapEnd = 1,
  kSnapMid = 2,
  kSnapCen = 4,
  kSnapNode = 8,
  kSnapQuad = 16,
  kSnapInt = 32,
  kSnapIns = 64,
  kSnapPerp = 128,
  kSnapTan = 256,
  kSnapNear = 512,
  kSnapOff = 16384,
};

struct PxaSnap {
  int mode = 0;  // the OSMODE bit that found it; 0 when nothing snaps
  AcGePoint3d point;
};

// The snap nearest the cursor within the aperture (drawing units); a snap of another mode wins
// over a nearest point. lastPoint serves perpendicular snaps.
PxaSnap pxaFindSnap(AcDbDatabase* database, const AcGePoint3d& cursor, double aperture, int osmode,
                    const AcGePoint3d& lastPoint);
