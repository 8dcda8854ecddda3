// Object snaps: the points of entities near the cursor that a pick takes in place of the cursor.
//
// The engine knows no front end: a caller gives the cursor in world coordinates, the aperture in
// drawing units and the modes, and gets the snap point with its mode (for the marker a window
// draws). Point prompts use it for the overrides typed before a pick (END, MID, ...) and for
// the running modes of OSMODE; a window calls it as the cursor moves. Modules add modes of their
// own through PxaCustomSnapMode.
#pragma once

#include <string>
#include <vector>

#include "host/db/dbdefs.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

class AcDbDatabase;
class AcDbEntity;

// The bits of OSMODE.
enum PxaSnapBit {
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
  kSnapOff = 16384,  // running snaps suspended, the modes kept
};

// The glyph a window draws at a snap point.
enum class PxaSnapMarker {
  kSquare,
  kTriangle,
  kCircle,
  kNode,
  kDiamond,
  kCross,
  kInsertion,
  kPerpendicular,
  kTangent,
  kHourglass,
  kCustom
};

// One built-in mode: its name as typed (the capitals are the shortest abbreviation), its OSMODE
// bit, the entity protocol's mode and the marker.
struct PxaSnapModeInfo {
  const wchar_t* name;
  PxaSnapBit bit;
  AcDb::OsnapMode mode;
  PxaSnapMarker marker;
};
// The built-in modes in OSMODE's bit order.
const std::vector<PxaSnapModeInfo>& pxaSnapModes();
// The mode of a bit; null for none.
const PxaSnapModeInfo* pxaSnapModeOfBit(int bit);

// A mode that a module adds: its keywords at point prompts and the points it finds on an entity.
class PxaCustomSnapMode {
 public:
  virtual ~PxaCustomSnapMode();
  virtual std::wstring localKeyword() const = 0;
  virtual std::wstring globalKeyword() const = 0;
  // Appends the mode's points on the entity; pick is the cursor, last the last point given.
  virtual void snapPoints(const AcDbEntity* entity, const AcGePoint3d& pick,
                          const AcGePoint3d& last, AcGePoint3dArray& points) const = 0;
};
// Adds a mode (not owned; the module removes it before it goes); false when it or its keyword
// is there already.
bool pxaAddCustomSnapMode(PxaCustomSnapMode* mode);
bool pxaRemoveCustomSnapMode(PxaCustomSnapMode* mode);
// Running custom modes join the running snaps of OSMODE; false for a mode not added.
bool pxaSetCustomSnapModeRunning(PxaCustomSnapMode* mode, bool running);
const std::vector<PxaCustomSnapMode*>& pxaCustomSnapModes();
const std::vector<const PxaCustomSnapMode*>& pxaRunningCustomSnapModes();
// The custom mode of a keyword (local or global, case aside); null for none.
PxaCustomSnapMode* pxaFindCustomSnapMode(const std::wstring& keyword);

// What to look for.
struct PxaSnapRequest {
  AcGePoint3d cursor;
  double aperture = 0;  // half the side of the square around the cursor, in drawing units
  int modes = 0;        // OSMODE bits
  std::vector<const PxaCustomSnapMode*> custom;
  bool managed = false;  // the active modes of the custom object-snap manager too
  AcGePoint3d last;      // from where perpendicular and tangent are taken
};

// What was found.
struct PxaSnapResult {
  AcGePoint3d point;
  int bit = 0;  // the built-in mode, 0 for a custom one
  // The editor's custom mode; null for a built-in one or a mode of the custom object-snap manager.
  const PxaCustomSnapMode* custom = nullptr;
  AcDbObjectId entity;
  PxaSnapMarker marker = PxaSnapMarker::kSquare;
};

// The snap point of the entities of the current space whose drawn shape comes into the
// aperture: of all their points of the modes the nearest to the cursor, the nearest point
// (NEA) only when no other mode gives one, intersections only inside the aperture. False when
// none.
bool pxaFindSnap(AcDbDatabase* db, const PxaSnapRequest& request, PxaSnapResult& result);

// The aperture of the current view in drawing units: APERTURE pixels (in the model space of a
// viewport, those pixels of the paper taken back to the model at the viewport's scale).
double pxaSnapAperture();
// The running modes of OSMODE (none while suspended by its 16384 bit).
int pxaRunningSnapModes();

// The modes of a list as OSNAP and the point prompts take it ("END,MID", "int", "NONe"):
// false for a word that names none. Custom keywords go into custom (when given).
bool pxaParseSnapModes(const std::wstring& text, int& bits,
                       std::vector<const PxaCustomSnapMode*>* custom);
// "End,Mid,Cen" for bits; "none" for none.
std::wstring pxaSnapModeNames(int bits);

// Snaps a point (current UCS) with the modes of a list as OSNAP takes it ("inters", "end,mid")
// to the nearest such point inside the aperture around it: RTNORM with the snapped point (UCS),
// RTERROR when none lies there or the list names no mode.
int acedOsnap(const ads_point point, const wchar_t* modes, ads_point result);
