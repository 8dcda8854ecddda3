// qfillet: two picked lines joined by the corner operation with the kept radius, or handed to
// the host's fillet when they are not road lines.
#include "object/road/junctions/quick_fillet.h"

#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/dimension.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/command.h"
#include "host/ed/entity_lists.h"
#include "host/ed/entsel.h"
#include "host/ed/grread.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/road/junctions/corners.h"
#include "object/road/junctions/junction_memory.h"
#include "object/road/junctions/junctions_commands.h"
#include "object/road/junctions/sight_cut.h"
#include "object/road/parameters/road_parm.h"
#include "object/road/parameters/road_parm_memory.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace object {
namespace {

// Redraw mode 3 highlights the entity and mode 4 takes the highlight off.
void highlight(AcDbObjectId id, bool on) {
  ads_name name;
  if (acdbGetAdsName(name, id) == Acad::eOk) acedRedraw(name, on ? 3 : 4);
}

// The id stays null when the drawing has no last entity.
AcDbObjectId lastEntity() {
  ads_name last;
  AcDbObjectId id;
  if (acdbEntLast(last) == RTNORM) acdbGetObjectId(id, last);
  return id;
}

// Success is told through found, because the returned 0 alone could not be told from a measured
// value.
double radiusOf(AcDbEntity* entity, bool& found) {
  found = true;
  if (auto* arc = AcDbArc::cast(entity)) return arc->radius();
  if (auto* circle = AcDbCircle::cast(entity)) return circle->radius();
  if (auto* pline = AcDbPolyline::cast(entity)) {
    AcGePoint2d centre, middle;
    double radius = 0;
    // Two vertices mean a single segment, so there is only one arc the radius could come from.
    if (pline->numVerts() == 2 && M_GetArcPlineCenPt(pline, centre, middle, radius, 0))
      return radius;
  }
  // The selection filter lets every dimension through; those that are not radial end as not found.
  if (auto* dimension = AcDbRadialDimension::cast(entity)) {
    double value = 0;
    if (dimension->measurement(value) == Acad::eOk) return value;
  }
  found = false;
  return 0;
}

// Asks the radius, or takes it from a drawn arc: false when the command ends.
bool askRadius(double& radius) {
  wchar_t prompt[96];
  std::swprintf(prompt, 96, L"%ls<%.2f>", kFilletRadius, radius);
  // With no restricting bits Enter is accepted and keeps the current radius, and zero or a
  // negative number may be typed; qfillet drops the sign.
  acedInitGet(0, L"G g");
  ads_real typed = 0;
  const int rc = acedGetDist(nullptr, prompt, &typed);
  if (rc == RTNONE) return true;
  if (rc == RTNORM) {
    radius = typed;
    return true;
  }
  // A cancel or any other result ends the command; only the keyword goes on to picking an arc.
  if (rc != RTKWORD) return false;
  // Picked into a local, so a failed pick leaves the remembered radius as it was.
  double picked = 0;
  if (!M_PickRadius(picked)) {
    acutPrintf(L"获取半径失败！");
    return false;
  }
  acutPrintf(L"半径值为:%.2f", picked);
  radius = picked;
  return true;
}

// The host's fillet of the radius, each entity given with its pick point.
void hostFillet(AcDbObjectId first, const ads_point firstPick, AcDbObjectId second,
                const ads_point secondPick, double radius) {
  ads_name a, b;
  if (acdbGetAdsName(a, first) != Acad::eOk || acdbGetAdsName(b, second) != Acad::eOk) return;
  plandb::SavedModes modes;
  // The first call only sets the radius; the second does the fillet. Each entity goes in as a list
  // of name and pick point, since the host uses the point to decide which side to keep.
  acedCommand(RTSTR, L"_.fillet", RTSTR, L"r", RTREAL, radius, RTNONE);
  acedCommand(RTSTR, L"_.fillet", RTLB, RTENAME, a, RTPOINT, firstPick, RTLE, RTLB, RTENAME, b,
              RTPOINT, secondPick, RTLE, RTNONE);
}

}  // namespace

int M_GetPickedKind(AcDbObjectId id, int& onRedLine) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return 0;
  // Written only when the entity opens, so callers set it to 0 beforehand.
  onRedLine = M_GetEntLayer(entity.get()).CompareNoCase(M_GetLayerText(L"DL-HX", 0)) == 0;
  // Kind 1 is a line or arc that can be turned into a polyline, 2 a polyline ready for the corner
  // code, 3 anything else, and 0 an entity that did not open.
  if (AcDbLine::cast(entity.get()) || AcDbArc::cast(entity.get())) return 1;
  if (AcDbPolyline::cast(entity.get())) return 2;
  return 3;
}

int M_PickRadius(double& radius) {
  ResbufChain filter(roadFilter({{-4, L"<OR"},
                                 {0, L"ARC"},
                                 {0, L"LWPOLYLINE"},
                                 {0, L"CIRCLE"},
                                 {0, L"DIMENSION"},
                                 {-4, L"OR>"}}));
  // The $ in the selection mode makes the host use these prompts, and :S ends the selection after
  // one pick.
  const wchar_t* prompts[2] = {kPickRadiusArc, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$:S", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  Adesk::Int32 count = 0;
  ads_name name;
  AcDbObjectId id;
  // A single pick can still gather several entities; with more than one it would be unclear whose
  // radius is meant.
  if (acedSSLength(selection.name(), &count) != RTNORM || count != 1 ||
      acedSSName(selection.name(), 0, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk)
    return 0;
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  bool found = false;
  const double value = entity ? radiusOf(entity.get(), found) : 0;
  if (!found) return 0;
  radius = value;
  return 1;
}

int M_LineToPline(AcDbObjectId line, AcDbObjectId& pline) {
  ads_name name;
  if (acdbGetAdsName(name, line) != Acad::eOk) return 0;
  {
    plandb::SavedModes modes;
    acedCommand(RTSTR, L"_.pedit", RTENAME, name, RTSTR, L"y", RTSTR, L"", RTNONE);
  }
  // Only a new polyline that took the line's place counts: a failed edit leaves the line.
  const AcDbObjectId last = lastEntity();
  Opened<AcDbPolyline> made(last, AcDb::kForRead);
  if (!made || last == line || !line.isErased()) return 0;
  // Callers pass one variable as both arguments. That works because line is a copy, and on failure
  // the variable keeps its old id.
  pline = last;
  return 1;
}

void qfillet() {
  RoadTable table;
  M_GetRoadTable(table);
  M_LoadRoadParm();
  M_InitRoadLayers();
  // A reference into the module's memory, so a typed or picked radius is still offered the next
  // time qfillet runs.
  double& radius = junctionMemory().filletRadius;
  if (!askRadius(radius)) return;
  const int kind = roadParm().junctionKind;
  CrossingRecords records;
  // Sight corners need the centre-line crossings, so kind 3 stops here without them.
  if (kind == 3 && !M_GetCenterCrossings(records)) return;
  radius = std::fabs(radius);
  // Lives through the whole loop, so with kind 2 a red pair can follow an arc made earlier in the
  // same run between lines of the same tags.
  CornerList corners;
  for (;;) {
    AcDbObjectId first, second;
    ads_point firstPick, secondPick;
    if (pxaAskForEntity(kFirstSegment, first, firstPick, nullptr) != RTNORM) return;
    highlight(first, true);
    const int rc = pxaAskForEntity(kSecondSegment, second, secondPick, nullptr);
    // Taken off before the result is tested, so a cancelled second pick leaves nothing
    // highlighted.
    highlight(first, false);
    if (rc != RTNORM) return;
    int firstRed = 0, secondRed = 0;
    const int firstKind = M_GetPickedKind(first, firstRed);
    const int secondKind = M_GetPickedKind(second, secondRed);
    // The configured kind applies only when both lines are on the red-line layer; another pair
    // gets a plain arc.
    const int pairKind = firstRed && secondRed ? kind : 0;
    // At least one of the two must already be a polyline: two lines, two arcs or a line and an arc
    // go to the host's fillet.
    const bool roadPair = (firstKind == 2 && (secondKind == 1 || secondKind == 2)) ||
                          (firstKind == 1 && secondKind == 2);
    if (!roadPair) {
      hostFillet(first, firstPick, second, secondPick, radius);
      continue;
    }
    // A line or arc beside a polyline becomes a polyline first; the pair is skipped when the
    // edit did not make one.
    if (firstKind == 1 && !M_LineToPline(first, first)) continue;
    // When this second edit fails, a first line already converted stays a polyline.
    if (secondKind == 1 && !M_LineToPline(second, second)) continue;
    // With the radius given, the turning table and the angle influence do not change it, lines
    // that fall short are extended to meet, and radius 0 gives a sharp corner.
    M_MakeJunctionCorner(table, first, second, radius, true, pairKind, 0, records, corners);
  }
}

}  // namespace object
