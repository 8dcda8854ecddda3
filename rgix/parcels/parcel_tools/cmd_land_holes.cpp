// LandAddInPln: holes added to a parcel or removed; ChkPlnInt: whether a polyline crosses itself.
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/outlines.h"
#include "rgix/common/parcel_outlines.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/parcel_tools/land_editing_commands.h"
#include "rgix/parcels/parcel_tools/parcel_edits.h"
#include "rgix/parcels/parcel_tools/parcel_tools_memory.h"

namespace rgix {
namespace {

using OutlineGetter = int (*)(AcGePoint2dArray&, AcGeDoubleArray&);

// The boundary methods in the order the prompt offers them.
constexpr OutlineGetter kOutlineMethods[] = {M_GetPlineByPt, M_PickBoundaryEntity,
                                             M_GetPlineByLineOut, M_GetLinkPlinePts};

void addHole() {
  // This reference is both the offered default and the place the answer goes, so the next run
  // starts from the method chosen last.
  int& method = parcelToolsMemory().holeMethod;
  if (!M_GetInt(kChooseHoleOutline, method, method, 0)) return;
  // The answer indexes kOutlineMethods directly: 0 to 3 pass, while -1 or 4 ends the command
  // quietly.
  if (method < 0 || method >= int(std::size(kOutlineMethods))) return;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  // The outline comes before the parcel pick, so a cancelled or empty outline ends the command
  // with no parcel touched.
  if (!kOutlineMethods[method](points, bulges) || points.isEmpty()) return;
  AcDbObjectIdArray ids;
  if (!M_SelectOneLand(ids) || ids.length() != 1) return;
  changeEachLand(ids, [&](AcdbPxaLand& land, int) { land.addInpts(points, bulges); });
}

void deleteHoles() {
  AcDbObjectIdArray ids;
  if (!M_SelectLands(ids)) return;
  // No hole is asked for: delInpts takes no argument, and the call is made for the whole
  // selection.
  changeEachLand(ids, [](AcdbPxaLand& land, int) { land.delInpts(); });
}

}  // namespace

void LandAddInPln() {
  int& choice = parcelToolsMemory().holeChoice;
  if (!M_GetInt(kChooseHoleChange, choice, choice, 0)) return;
  // Only 0 and 1 lead anywhere; another number ends the command without a message.
  if (choice == 0) addHole();
  if (choice == 1) deleteHoles();
}

void ChkPlnInt() {
  AcDbObjectIdArray ids;
  resbuf* polylines = acutBuildList(RTDXF0, L"LWPOLYLINE", 0);
  if (pickEntities(kPickPolylines, false, polylines, ids) != RTNORM || ids.length() != 1) return;
  Opened<AcDbPolyline> polyline(ids[0], AcDb::kForRead);
  if (!polyline) return;
  AcGePoint2dArray points;
  // M_CheckBorder works on bare points, so the polyline is turned into a point list first.
  if (!M_GetArcPlineVertex(polyline.get(), 0.5, points)) return;
  // A false answer stands for a self-crossing or for collinear points, so the second message names
  // both.
  acutPrintf(M_CheckBorder(points) ? L"\n无自交!" : L"\n存在自交或共线!");
}

}  // namespace rgix
