/*
 * Finds the object snap point for a cursor and keeps the registry of modes that modules add. A
 * search selects the entities that meet the aperture, asks each for its points in the requested
 * modes, then intersects them in pairs. Every candidate goes through one running best, which
 * applies the ranking, so the finders need not compare points themselves. The registered and the
 * running custom modes are two process-wide lists of pointers, kept in step by the add, remove and
 * run functions. The remaining functions turn mode lists and system variables into bits and sizes
 * for a search.
 */
#include "host/ed/osnap.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <limits>

#include "host/db/custom_osnap.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/ssgeometry.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/rx/nocase.h"

namespace {

// The order counts: pxaParseSnapModes takes the first entry that a word abbreviates, and
// pxaSnapModeNames lists names in this order. The latter reads three letters of each name, so none
// may be shorter.
const std::vector<PxaSnapModeInfo> kModes = {
    {L"ENDpoint", kSnapEnd, AcDb::kOsModeEnd, PxaSnapMarker::kSquare},
    {L"MIDpoint", kSnapMid, AcDb::kOsModeMid, PxaSnapMarker::kTriangle},
    {L"CENter", kSnapCen, AcDb::kOsModeCen, PxaSnapMarker::kCircle},
    {L"NODe", kSnapNode, AcDb::kOsModeNode, PxaSnapMarker::kNode},
    {L"QUAdrant", kSnapQuad, AcDb::kOsModeQuad, PxaSnapMarker::kDiamond},
    {L"INTersection", kSnapInt, AcDb::kOsModeIntersec, PxaSnapMarker::kCross},
    {L"INSertion", kSnapIns, AcDb::kOsModeIns, PxaSnapMarker::kInsertion},
    {L"PERpendicular", kSnapPerp, AcDb::kOsModePerp, PxaSnapMarker::kPerpendicular},
    {L"TANgent", kSnapTan, AcDb::kOsModeTan, PxaSnapMarker::kTangent},
    {L"NEArest", kSnapNear, AcDb::kOsModeNear, PxaSnapMarker::kHourglass},
};

// Built at the first call, so it is ready however early a module registers. The pointers are not
// owned.
std::vector<PxaCustomSnapMode*>& customModes() {
  static std::vector<PxaCustomSnapMode*> modes;
  return modes;
}

// Holds only modes that are also in customModes(); removing a mode takes it out of both.
std::vector<const PxaCustomSnapMode*>& runningCustomModes() {
  static std::vector<const PxaCustomSnapMode*> modes;
  return modes;
}

// A word names the mode when it holds at least the capitals of the name and goes on as the
// name does ("int", "INTERS", "Intersection").
bool abbreviates(std::wstring_view word, const wchar_t* name) {
  // Counts the leading capitals: ENDpoint gives 3, so "en" is too short, "endp" fits and "endx"
  // fails the comparison.
  const std::wstring_view full(name);
  size_t shortest = 0;
  while (shortest < full.size() && std::iswupper(full[shortest])) ++shortest;
  return word.size() >= shortest && word.size() <= full.size() &&
         rxEqualNoCase(word, full.substr(0, word.size()));
}

// A point on the edge counts as inside, and z is ignored, as it is in planDistance.
bool insideBox(const AcGePoint3d& p, const AcGePoint3d& c, double half) {
  return std::fabs(p.x - c.x) <= half && std::fabs(p.y - c.y) <= half;
}

double planDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The best point so far: the nearest to the cursor, a nearest-point snap only when nothing else.
struct Best {
  // A reference to the caller's request, which must outlive this object.
  const PxaSnapRequest& request;
  PxaSnapResult result;
  double distance = std::numeric_limits<double>::infinity();
  bool found = false;
  bool onlyNearest = false;

  // Ranks by kind before distance. With a nearest-point snap held at 0.1, an endpoint at 3 still
  // replaces it, and a later nearest-point snap at 0 is refused. Within the same kind only a
  // strictly smaller distance wins, so on a tie the first one offered stays. Custom points carry
  // bit 0 and therefore rank with the ordinary modes.
  void offer(const AcGePoint3d& p, int bit, const PxaCustomSnapMode* custom, AcDbObjectId entity,
             PxaSnapMarker marker) {
    const bool nearest = bit == kSnapNear;
    const double d = planDistance(p, request.cursor);
    if (found && !onlyNearest && nearest) return;
    if (found && !(onlyNearest && !nearest) && d >= distance) return;
    result = {p, bit, custom, entity, marker};
    distance = d;
    found = true;
    onlyNearest = nearest;
  }
};

// Takes each pair once by starting k after i; three entities give 0-1, 0-2 and 1-2. Two entities
// that both pass through the aperture may cross far outside it, hence the box test. The result
// names the first entity of the pair.
void offerIntersections(const std::vector<PxaSelectedEntity>& near, Best& best) {
  for (size_t i = 0; i < near.size(); ++i) {
    Opened<AcDbEntity> a(near[i].id, AcDb::kForRead);
    if (!a) continue;
    for (size_t k = i + 1; k < near.size(); ++k) {
      Opened<AcDbEntity> b(near[k].id, AcDb::kForRead);
      if (!b) continue;
      AcGePoint3dArray points;
      a->intersectWith(b.get(), AcDb::kOnBothOperands, points);
      for (int n = 0; n < points.length(); ++n)
        if (insideBox(points[n], best.request.cursor, best.request.aperture))
          best.offer(points[n], kSnapInt, nullptr, near[i].id, PxaSnapMarker::kCross);
    }
  }
}

void offerEntityPoints(AcDbObjectId id, Best& best) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return;
  const PxaSnapRequest& r = best.request;
  for (const PxaSnapModeInfo& mode : kModes) {
    // An intersection needs two entities, so offerIntersections handles that bit.
    if (!(r.modes & mode.bit) || mode.bit == kSnapInt) continue;
    // A fresh array for each mode keeps one mode's points from being offered again under the next
    // mode's marker.
    AcGePoint3dArray points;
    AcDbIntArray geomIds;
    entity->getOsnapPoints(mode.mode, 0, r.cursor, r.last, AcGeMatrix3d::kIdentity, points,
                           geomIds);
    // A node is a point of its own: it must lie in the aperture.
    for (int n = 0; n < points.length(); ++n)
      if (mode.bit != kSnapNode || insideBox(points[n], r.cursor, r.aperture))
        best.offer(points[n], mode.bit, nullptr, id, mode.marker);
  }
  // Unlike nodes, these points are not tested against the aperture: it is the entity that must
  // meet it, while a point may lie elsewhere, as a circle's centre does when its edge is under the
  // cursor.
  for (const PxaCustomSnapMode* custom : r.custom) {
    AcGePoint3dArray points;
    custom->snapPoints(entity.get(), r.cursor, r.last, points);
    for (int n = 0; n < points.length(); ++n)
      best.offer(points[n], 0, custom, id, PxaSnapMarker::kCustom);
  }
  if (!r.managed) return;
  AcGePoint3dArray points;
  AcDbIntArray geomIds;
  // One call covers the manager's modes, so the result cannot tell which of them gave the point:
  // bit is 0 and custom is null.
  acdbCustomOsnapManager()->getOsnapPoints(entity.get(), 0, r.cursor, r.last,
                                           AcGeMatrix3d::kIdentity, points, geomIds);
  for (int n = 0; n < points.length(); ++n)
    best.offer(points[n], 0, nullptr, id, PxaSnapMarker::kCustom);
}

}  // namespace

const std::vector<PxaSnapModeInfo>& pxaSnapModes() { return kModes; }

// Compares the whole value, so a combination such as 3 (END and MID) gives null, which notFound in
// the point input relies on.
const PxaSnapModeInfo* pxaSnapModeOfBit(int bit) {
  for (const PxaSnapModeInfo& mode : kModes)
    if (mode.bit == bit) return &mode;
  return nullptr;
}

PxaCustomSnapMode::~PxaCustomSnapMode() = default;

// Both keywords are checked against both keywords of every registered mode, so a lookup by keyword
// can match one mode at most.
bool pxaAddCustomSnapMode(PxaCustomSnapMode* mode) {
  if (!mode || pxaFindCustomSnapMode(mode->localKeyword()) ||
      pxaFindCustomSnapMode(mode->globalKeyword()))
    return false;
  customModes().push_back(mode);
  return true;
}

bool pxaRemoveCustomSnapMode(PxaCustomSnapMode* mode) {
  auto& modes = customModes();
  auto it = std::find(modes.begin(), modes.end(), mode);
  if (it == modes.end()) return false;
  modes.erase(it);
  // Also stops the mode running; otherwise searches would go on calling a mode whose module may be
  // gone.
  std::erase(runningCustomModes(), mode);
  return true;
}

bool pxaSetCustomSnapModeRunning(PxaCustomSnapMode* mode, bool running) {
  auto& modes = customModes();
  if (std::find(modes.begin(), modes.end(), mode) == modes.end()) return false;
  auto& on = runningCustomModes();
  // Erasing first keeps a mode from being listed twice when it is switched on again; it then moves
  // to the end.
  std::erase(on, mode);
  if (running) on.push_back(mode);
  return true;
}

const std::vector<PxaCustomSnapMode*>& pxaCustomSnapModes() { return customModes(); }

const std::vector<const PxaCustomSnapMode*>& pxaRunningCustomSnapModes() {
  return runningCustomModes();
}

PxaCustomSnapMode* pxaFindCustomSnapMode(const std::wstring& keyword) {
  for (PxaCustomSnapMode* mode : customModes())
    if (rxEqualNoCase(keyword, mode->localKeyword()) ||
        rxEqualNoCase(keyword, mode->globalKeyword()))
      return mode;
  return nullptr;
}

// Leaves result untouched when nothing is found. Intersections come last, so at equal distance a
// point of a single entity keeps its place.
bool pxaFindSnap(AcDbDatabase* db, const PxaSnapRequest& request, PxaSnapResult& result) {
  const AcGePoint3d& c = request.cursor;
  const double half = request.aperture;
  std::vector<PxaSelectedEntity> near;
  pxaSelectWindow(db, {c.x - half, c.y - half}, {c.x + half, c.y + half}, true, nullptr, near);
  Best best{request, {}};
  for (const PxaSelectedEntity& e : near) offerEntityPoints(e.id, best);
  if (request.modes & kSnapInt) offerIntersections(near, best);
  if (best.found) result = best.result;
  return best.found;
}

double pxaSnapAperture() {
  // At least one pixel, even when APERTURE is 0 or negative. With 10 pixels of 0.5 units the
  // aperture is 5 units; in a viewport at scale 0.1 it becomes 50.
  const double paper = std::max(pxaShortVar(L"APERTURE", 10), 1) * pxaCurrentView().pixelSize();
  // In the model space of a viewport the screen shows the paper: the model is seen at its scale.
  Opened<AcDbViewport> viewport(acedGetCurViewportObjectId(), AcDb::kForRead);
  const double scale = viewport ? viewport->customScale() : 0;
  return scale > 0 ? paper / scale : paper;
}

// An OSMODE of 3 gives END and MID; 16387, the same with the suspend bit, gives 0.
int pxaRunningSnapModes() {
  const int osmode = pxaShortVar(L"OSMODE", 0);
  return (osmode & kSnapOff) ? 0 : osmode;
}

// Resets bits but only appends to custom. On false, both keep what the words before the unknown
// one gave.
bool pxaParseSnapModes(const std::wstring& text, int& bits,
                       std::vector<const PxaCustomSnapMode*>* custom) {
  bits = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(L',', start);
    // The last word ends at the end of the text; start then passes the size and the loop stops.
    if (comma == std::wstring::npos) comma = text.size();
    std::wstring word = text.substr(start, comma - start);
    word.erase(0, word.find_first_not_of(L" \t"));
    word.erase(word.find_last_not_of(L" \t") + 1);
    if (!word.empty() && word[0] == L'_') word.erase(0, 1);
    start = comma + 1;
    if (word.empty()) continue;
    // Adds nothing and clears nothing: "none" alone succeeds with no bits, while "none,end" still
    // gives END.
    if (abbreviates(word, L"NONe")) continue;
    auto mode = std::find_if(kModes.begin(), kModes.end(),
                             [&](const PxaSnapModeInfo& m) { return abbreviates(word, m.name); });
    if (mode != kModes.end()) {
      bits |= mode->bit;
      continue;
    }
    // Custom keywords come after the built-in names and must be given in full, since they are
    // compared whole.
    PxaCustomSnapMode* own = pxaFindCustomSnapMode(word);
    if (!own) return false;
    if (custom) custom->push_back(own);
  }
  return true;
}

// Joins the names by commas, so 33 (1 + 32) gives "End,Int".
std::wstring pxaSnapModeNames(int bits) {
  std::wstring names;
  for (const PxaSnapModeInfo& mode : kModes) {
    if (!(bits & mode.bit)) continue;
    if (!names.empty()) names += L',';
    names += mode.name[0];
    for (int i = 1; i < 3; ++i) names += static_cast<wchar_t>(std::towlower(mode.name[i]));
  }
  return names.empty() ? L"none" : names;
}
